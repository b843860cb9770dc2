/*
 * Plays haptics with support on and then off, and checks which calls leave a record and how each
 * is marked.
 */
#include "platform/services/haptics.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(Haptics, RecordsEachPlayedTypeOrItsVibrationFallback) {
  Engine engine;
  Haptics& h = engine.Module<Haptics>();
  engine.Tick(0.5f);
  h.Play(HapticType::MediumImpact);
  h.Play(HapticType::None);
  h.SetSupportsHaptics(false);
  h.Play(HapticType::Success, true);
  h.Play(HapticType::Failure, false);
  h.Vibrate();
  // Five calls, three records: None is dropped, and without haptics support Failure is dropped too
  // because its second argument is false.
  ASSERT_EQ(h.records().size(), 3u);
  EXPECT_EQ(h.records()[0].type, HapticType::MediumImpact);
  EXPECT_FALSE(h.records()[0].vibration);
  EXPECT_DOUBLE_EQ(h.records()[0].time, 0.5);
  EXPECT_EQ(h.records()[1].type, HapticType::Success);
  EXPECT_TRUE(h.records()[1].vibration);
  EXPECT_TRUE(h.records()[2].vibration);
  EXPECT_EQ(static_cast<int>(HapticType::None), 9);
  EXPECT_STREQ(ToString(HapticType::RigidImpact), "RigidImpact");
}

}  // namespace
}  // namespace Platform
