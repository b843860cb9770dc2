/*
 * Checks one touch interface over two sources: without touch support a single touch is made from
 * the mouse, otherwise the platform's own touches pass through. Each test pushes any raw input it
 * needs, ticks the engine so that a frame takes it in, and then reads. The synthetic touch lives
 * in a shared instance that carries state between frames, so it is reset before and after each
 * test.
 */
#include "framework/input/universal_input.h"

#include <gtest/gtest.h>

#include "framework/input/simulate_touch_with_mouse.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_module.h"

using TovmarGame::Utilities::SimulateTouchWithMouse;
using TovmarGame::Utilities::UniversalInput;
using Platform::TouchPhase;

namespace {
class UniversalInputTest : public testing::Test {
 protected:
  void SetUp() override { SimulateTouchWithMouse::Instance().Reset(); }
  void TearDown() override { SimulateTouchWithMouse::Instance().Reset(); }
  Platform::Engine engine;
  // Must stay below engine, because members are built in order of declaration and this reference
  // is taken from it.
  Platform::InputModule& input = engine.Module<Platform::InputModule>();
};
}  // namespace

TEST_F(UniversalInputTest, MouseMakesOneTouchThroughItsPhases) {
  input.SetTouchSupported(false);
  struct Step {
    const char* action;
    Platform::Vector2 at;
    int count;
    TouchPhase phase;
  };
  // Each row continues from the one before. After the release the touch lasts one more frame as
  // Ended, then the count falls to 0, and the phase in that last row is not compared.
  const Step steps[] = {{"down", {10, 10}, 1, TouchPhase::Began},  {"none", {10, 10}, 1, TouchPhase::Stationary},
                        {"move", {40, 10}, 1, TouchPhase::Moved},  {"none", {40, 10}, 1, TouchPhase::Stationary},
                        {"up", {40, 10}, 1, TouchPhase::Ended},    {"none", {40, 10}, 0, TouchPhase::Ended}};
  for (const Step& s : steps) {
    const std::string action = s.action;
    if (action == "down") input.PushMouseDown(0, s.at);
    if (action == "move") input.PushMouseMove(s.at);
    if (action == "up") input.PushMouseUp(0, s.at);
    engine.Tick(1 / 60.0f);
    ASSERT_EQ(UniversalInput::touchCount(), s.count) << action;
    EXPECT_EQ(UniversalInput::Touches().size(), static_cast<size_t>(s.count));
    if (s.count == 0) continue;
    const Platform::Touch t = UniversalInput::GetTouch(3);  // the index is ignored
    EXPECT_EQ(t.phase, s.phase) << action;
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.type, Platform::TouchType::Indirect);
    EXPECT_EQ(t.position, s.at);
  }
}

TEST_F(UniversalInputTest, ReadsWithinOneFrameSeeTheSameTouch) {
  input.SetTouchSupported(false);
  input.PushMouseDown(0, {5, 5});
  engine.Tick(1 / 60.0f);
  EXPECT_EQ(UniversalInput::touchCount(), 1);
  EXPECT_EQ(UniversalInput::touchCount(), 1);
  // If each read moved the touch on, the phase would already be Stationary by this third read.
  EXPECT_EQ(UniversalInput::GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(UniversalInputTest, FramesStillCountWhileTheGameIsPaused) {
  input.SetTouchSupported(false);
  // With a time scale of 0 the game clock stands still, so new frames must be recognised without
  // it. Otherwise the second frame would report Began again.
  engine.time().timeScale = 0;
  input.PushMouseDown(0, {5, 5});
  engine.Tick(1 / 60.0f);
  EXPECT_EQ(UniversalInput::GetTouch(0).phase, TouchPhase::Began);
  engine.Tick(1 / 60.0f);
  EXPECT_EQ(UniversalInput::GetTouch(0).phase, TouchPhase::Stationary) << "a press is not replayed";
}

TEST_F(UniversalInputTest, TouchDevicesPassThroughThePlatformTouches) {
  input.SetTouchSupported(true);
  input.PushTouchDown(3, {1, 2});
  input.PushTouchDown(4, {5, 6});
  engine.Tick(1 / 60.0f);
  ASSERT_EQ(UniversalInput::touchCount(), 2);
  // Comparing addresses shows that the platform's own container is handed out, not a copy.
  EXPECT_EQ(&UniversalInput::Touches(), &Platform::Input::touches());
  // The id is compared with what the platform reports and not with the pushed 4, so the test does
  // not depend on how pushed ids are stored.
  EXPECT_EQ(UniversalInput::GetTouch(1).fingerId, Platform::Input::GetTouch(1).fingerId);
}

TEST_F(UniversalInputTest, NoSyntheticTouchReadsAsCancelled) {
  input.SetTouchSupported(false);
  engine.Tick(1 / 60.0f);
  EXPECT_EQ(UniversalInput::touchCount(), 0);
  // Reading a touch when there is none does not fail but gives one marked Canceled, so a caller
  // can tell from the phase.
  EXPECT_EQ(UniversalInput::GetTouch(0).phase, TouchPhase::Canceled);
}
