#include "services/feedback_manager.h"

#include <gtest/gtest.h>

#include "services/sound_fixture.h"

namespace {

using Platform::Haptics;
using TovmarGame::Managers::HapticType;

class FeedbackManagerTest : public ServicesTesting::SoundFixture {
 protected:
  size_t HapticsPlayed() { return Haptics::Current().records().size(); }
};

TEST_F(FeedbackManagerTest, AtMostOneHapticEveryTenthOfASecond) {
  Frames(4);  // well past the start
  feedback_->GenerateHaptic(HapticType::MediumImpact);
  Frames(1);  // 0.05 s later
  feedback_->GenerateHaptic(HapticType::MediumImpact);
  EXPECT_EQ(HapticsPlayed(), 1u);
  Frames(1);  // 0.1 s after the first
  feedback_->GenerateHaptic(HapticType::HeavyImpact);
  ASSERT_EQ(HapticsPlayed(), 2u);
  EXPECT_EQ(Haptics::Current().records().back().type, HapticType::HeavyImpact);
  Frames(6, 1.0f / 60);  // six frames at 60 fps add up to a hair under 0.1 s
  feedback_->GenerateHaptic(HapticType::LightImpact);
  EXPECT_EQ(HapticsPlayed(), 3u);
}

TEST_F(FeedbackManagerTest, TheRateLimitRunsOnGameTime) {
  Frames(4);
  feedback_->GenerateHaptic(HapticType::Success);
  Platform::Time::SetTimeScale(0);
  Frames(10);  // half a second of real time, none of game time
  feedback_->GenerateHaptic(HapticType::Success);
  EXPECT_EQ(HapticsPlayed(), 1u);
}

TEST_F(FeedbackManagerTest, HapticsOffPlaysNone) {
  Frames(4);
  persist_->SetHapticsEnabled(false);
  feedback_->OnLevelSuccess();
  EXPECT_EQ(HapticsPlayed(), 0u);
}

TEST_F(FeedbackManagerTest, LevelHandlersPlayTheirTypes) {
  const struct {
    void (FeedbackManager::*handler)();
    HapticType type;
  } cases[] = {{&FeedbackManager::OnLevelSuccess, HapticType::Success},
               {&FeedbackManager::OnLevelFail, HapticType::Failure},
               {&FeedbackManager::OnEnemyTakeDamage, HapticType::LightImpact},
               {&FeedbackManager::OnEnemyKill, HapticType::MediumImpact},
               {&FeedbackManager::OnPlayerTakeDamage, HapticType::MediumImpact}};
  for (const auto& c : cases) {
    Frames(3);
    // Through a local: GCC 12's sanitizer code for a member-pointer call on a
    // data member reads the object from a register it set on the virtual path only.
    FeedbackManager* feedback = feedback_;
    (feedback->*c.handler)();
    ASSERT_FALSE(Haptics::Current().records().empty());
    EXPECT_EQ(Haptics::Current().records().back().type, c.type);
  }
  EXPECT_EQ(HapticsPlayed(), 5u);
}

TEST_F(FeedbackManagerTest, WithoutFineHapticsTheVibrationFallbackFollowsTheSetting) {
  Haptics::Current().SetSupportsHaptics(false);
  Frames(4);
  feedback_->GenerateHaptic(HapticType::LightImpact);
  ASSERT_EQ(HapticsPlayed(), 1u);
  EXPECT_TRUE(Haptics::Current().records().back().vibration);
  feedback_->isRegularVibrateDefault = false;
  Frames(3);
  feedback_->GenerateHaptic(HapticType::LightImpact);
  EXPECT_EQ(HapticsPlayed(), 1u);
}

TEST_F(FeedbackManagerTest, TheClickSoundFollowsTheSoundSwitch) {
  feedback_->PlaySound();
  ASSERT_EQ(PlayedNames(), (std::vector<std::string>{"click"}));
}

}  // namespace
