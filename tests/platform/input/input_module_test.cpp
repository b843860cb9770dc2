/*
 * Checks how calls pushed into the input module between frames become the state that game code
 * reads each frame. The fixture tests queue Push calls, run a frame, then read the result from the
 * module or through the static Input functions, which show the same state. Opposite calls queued
 * together for one finger, button or key are spread over successive frames, so a quick press is
 * seen both going down and coming up. The last test records the calls of one engine and replays
 * them on a second one, comparing the frames.
 */
#include "platform/input/input_module.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace Platform {
namespace {

class InputModuleTest : public ::testing::Test {
 protected:
  Engine engine;
  // Must stay below engine: members are initialised in declaration order, and this reference is
  // taken from it.
  InputModule& in = engine.Module<InputModule>();
  void Frame() { engine.Tick(1.0f / 60); }
};

TEST_F(InputModuleTest, TouchThatBeginsAndEndsBetweenFramesShowsBothPhases) {
  in.PushTouchDown(3, {10, 20});
  in.PushTouchUp(3, {10, 20});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
  // Nothing is pushed here: the release queued along with the down was held back a frame so that
  // Began could be seen first.
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputModuleTest, DownUpDownQueuedTogetherTakesThreeFrames) {
  in.PushTouchDown(0, {1, 1});
  in.PushTouchUp(0, {1, 1});
  in.PushTouchDown(0, {5, 5});
  // One phase per queued call, then a fourth frame with nothing left to apply, in which the new
  // touch rests.
  const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                 TouchPhase::Stationary};
  for (TouchPhase phase : expected) {
    Frame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, phase);
  }
  EXPECT_EQ(in.GetTouch(0).position, Vector2(5, 5));
}

TEST_F(InputModuleTest, MovesAccumulateIntoOneDeltaThenTheTouchRests) {
  in.PushTouchDown(1, {0, 0});
  Frame();
  in.PushTouchMove(1, {3, 0});
  in.PushTouchMove(1, {5, 2});
  Frame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  // The delta runs from the last frame's position to the newest one: (0,0) to (5,2). It is neither
  // the sum of the pushed positions, (8,2), nor the last step alone, (2,2).
  EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(5, 2));
  Frame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(0, 0));
}

TEST_F(InputModuleTest, MoveInTheFrameOfTheDownStaysBegan) {
  in.PushTouchDown(1, {0, 0});
  // Unlike an up, a move is not held back for a later frame: the touch begins already at (4,4).
  in.PushTouchMove(1, {4, 4});
  Frame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(0).position, Vector2(4, 4));
}

TEST_F(InputModuleTest, CancelEndsTheTouchAsCanceled) {
  in.PushTouchDown(2, {0, 0});
  Frame();
  in.PushTouchCancel(2);
  Frame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
  // An ended or canceled touch stays listed for the one frame that reports it.
  Frame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputModuleTest, QuickSecondTapCountsTwo) {
  in.PushTouchDown(0, {100, 100});
  in.PushTouchUp(0, {100, 100});
  Frame();
  Frame();
  // The first tap has had its Began and Ended frames by now. The second lands two frames later and
  // (2,1) away, near enough in time and place to raise the count.
  in.PushTouchDown(0, {102, 101});
  Frame();
  EXPECT_EQ(in.GetTouch(0).tapCount, 2);
}

TEST_F(InputModuleTest, MouseClickBetweenFramesIsDownThenUp) {
  in.PushMouseDown(0, {7, 8});
  in.PushMouseUp(0, {7, 8});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Counts as held for this frame although the up is already queued.
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(7, 8));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputModuleTest, MouseAsTouchDrivesTouchZeroOnlyWhenAsked) {
  in.PushMouseDown(0, {1, 2});
  Frame();
  EXPECT_EQ(in.touchCount(), 0);
  // Lifts the button first, so that the press after the switch is a new one.
  in.PushMouseUp(0, {1, 2});
  Frame();

  in.SetMouseAsTouch(true);
  in.PushMouseDown(0, {1, 2});
  in.PushMouseMove({4, 2});
  Frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);
  EXPECT_EQ(in.GetTouch(0).type, TouchType::Indirect);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  in.PushMouseDown(1, {4, 2});  // other buttons leave the touch alone
  in.PushMouseUp(0, {4, 2});
  Frame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(in.GetMouseButton(1));
}

TEST_F(InputModuleTest, KeysByCodeAndByName) {
  in.PushKeyDown(KeyCode::Space);
  in.PushKeyUp(KeyCode::Space);
  // Queued after the held-back up of Space, yet seen in the first frame: one key's wait does not
  // delay the others.
  in.PushKeyDown(KeyCode::A);
  in.PushKeyDown(KeyCode::Alpha7);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::GetKeyDown("a"));
  EXPECT_TRUE(Input::GetKeyDown("A"));
  EXPECT_TRUE(Input::GetKey("7"));
  EXPECT_FALSE(Input::GetKeyDown("no such key"));
  // Jump follows Space here, going down and up in the same frames.
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_TRUE(Input::anyKeyDown());
  Frame();
  EXPECT_TRUE(Input::GetKeyUp("space"));
  EXPECT_FALSE(Input::GetKeyDown("a"));
  EXPECT_TRUE(Input::GetKey("a"));
  EXPECT_TRUE(Input::GetButtonUp("Jump"));
  EXPECT_FALSE(Input::GetButton("Unknown"));
  in.PushKeyDown(KeyCode::A);  // auto-repeat of a held key
  Frame();
  EXPECT_FALSE(Input::GetKeyDown("a"));
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_TRUE(Input::GetKey("a"));
}

TEST_F(InputModuleTest, ReleaseAllLiftsEverything) {
  in.PushTouchDown(0, {0, 0});
  in.PushMouseDown(0, {0, 0});
  in.PushKeyDown(KeyCode::Escape);
  Frame();
  in.ReleaseAll();
  Frame();
  // The touch is canceled rather than ended, while the mouse button and the key report an ordinary
  // release.
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
}

TEST_F(InputModuleTest, TypedTextLastsOneFrame) {
  in.PushText("hi");
  Frame();
  EXPECT_EQ(Input::inputString(), "hi");
  Frame();
  EXPECT_EQ(Input::inputString(), "");
}

TEST(KeyCodeNames, RoundTrip) {
  // Starts at 1, leaving out the value 0. Two keys sharing a name would fail, as the name can lead
  // back to only one of them.
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
    const auto key = static_cast<KeyCode>(k);
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
  }
}

// A recording hears the backend's own calls only, and calling them again on
// a fresh module gives the same frames: the mouse's touch and the releases
// of ReleaseAll follow from the calls, they are not heard twice.
TEST(InputModuleCalls, ObservedCallsReplayToTheSameFrames) {
  std::vector<InputCall> heard;
  std::vector<std::vector<Touch>> seen;
  {
    Engine engine;
    auto& in = engine.Module<InputModule>();
    // Set before the observer is attached, so it is not among the heard calls and the replay has
    // to set it again.
    in.SetMouseAsTouch(true);
    in.SetCallObserver([&heard](const InputCall& c) { heard.push_back(c); });
    in.PushMouseDown(0, {5, 6});
    in.PushKeyDown(KeyCode::A);
    in.PushText("é");
    engine.Tick(0.02f);
    seen.push_back(in.touches());
    in.ReleaseAll();
    engine.Tick(0.02f);
    seen.push_back(in.touches());
  }
  // Mouse down, key down, text and ReleaseAll. The touch made from the mouse, or the single
  // releases, would raise the count.
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0].kind, InputCall::Kind::MouseDown);
  EXPECT_EQ(heard[2].text, "é");
  EXPECT_EQ(heard[3].kind, InputCall::Kind::ReleaseAll);

  Engine engine;
  auto& in = engine.Module<InputModule>();
  in.SetMouseAsTouch(true);
  // Only the calls made before the first tick; ReleaseAll waits for the second, or the frames
  // would not line up with those seen.
  for (size_t i = 0; i < 3; ++i) Apply(in, heard[i]);
  engine.Tick(0.02f);
  ASSERT_EQ(in.touches().size(), seen[0].size());
  EXPECT_EQ(in.touches()[0].phase, seen[0][0].phase);
  EXPECT_TRUE(in.GetKeyDown(KeyCode::A));
  EXPECT_EQ(in.inputString(), "é");
  Apply(in, heard[3]);
  engine.Tick(0.02f);
  ASSERT_EQ(in.touches().size(), seen[1].size());
  EXPECT_EQ(in.touches()[0].phase, seen[1][0].phase);
  EXPECT_FALSE(in.GetKey(KeyCode::A));
}

}  // namespace
}  // namespace Platform
