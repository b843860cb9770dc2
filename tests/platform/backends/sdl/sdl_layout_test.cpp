/*
 * Checks the arithmetic between the SDL window and the game: the letterbox rect, key codes, frame
 * deadlines, and the way window events become game touches. The first three are plain functions
 * fed with values. The bridge tests send hand-made SDL events to an InputBridge, which passes them
 * to the engine's InputModule, where they show after the next Frame.
 */
#include <gtest/gtest.h>

#include "platform/backends/sdl/frame_limiter.h"
#include "platform/backends/sdl/input_bridge.h"
#include "platform/backends/sdl/letterbox.h"
#include "platform/backends/sdl/sdl_keys.h"
#include "platform/core/engine.h"
#include "platform/input/input_module.h"

namespace Platform::Sdl {
namespace {

TEST(SdlLetterboxTest, KeepsThePortraitAspectWithBarsOnTheLongSides) {
  struct Case {
    int w, h;
    SDL_Rect want;
  };
  // For 1000 x 1000 the width is 1000 * 540 / 960 = 562.5, rounded down to 562, and the left bar
  // is (1000 - 562) / 2 = 219. For 1 x 1 the width would round to 0 and is raised to 1.
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},      // the default window: no bars
      {1080, 960, {270, 0, 540, 960}},   // wide: bars left and right
      {540, 1200, {0, 120, 540, 960}},   // tall: bars above and below
      {1000, 1000, {219, 0, 562, 1000}},  // odd sizes round down, never past the output
      {1, 1, {0, 0, 1, 1}},              // never empty
  };
  for (const Case& c : cases) {
    const SDL_Rect r = FitAspect(c.w, c.h, 540, 960);
    EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.want.w) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
  }
  EXPECT_EQ(FitAspect(0, 100, 9, 16).w, 0) << "a minimised window has no game rect";
}

TEST(SdlKeysTest, MapsTheKeysTheGameReads) {
  EXPECT_EQ(KeyFromSdl(SDLK_a), KeyCode::A);
  EXPECT_EQ(KeyFromSdl(SDLK_z), KeyCode::Z);
  EXPECT_EQ(KeyFromSdl(SDLK_0), KeyCode::Alpha0);
  EXPECT_EQ(KeyFromSdl(SDLK_KP_7), KeyCode::Alpha7);
  // SDL numbers keypad 0 after keypad 9, so it can't be reached by counting down from keypad 1.
  EXPECT_EQ(KeyFromSdl(SDLK_KP_0), KeyCode::Alpha0);
  EXPECT_EQ(KeyFromSdl(SDLK_ESCAPE), KeyCode::Escape);
  EXPECT_EQ(KeyFromSdl(SDLK_KP_ENTER), KeyCode::Return);
  EXPECT_EQ(KeyFromSdl(SDLK_F12), KeyCode::F12);
  // A key with no counterpart maps to None.
  EXPECT_EQ(KeyFromSdl(SDLK_CAPSLOCK), KeyCode::None);
}

TEST(SdlFrameLimiterTest, DeadlinesStepByThePeriodAndRestartWhenFarBehind) {
  using Clock = FrameLimiter::Clock;
  using std::chrono::milliseconds;
  const Clock::time_point t0 = Clock::now();
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 50));
  // An empty time point stands for no deadline yet, so the first one is counted from now.
  EXPECT_EQ(FrameLimiter::NextDeadline({}, t0, 50), t0 + period) << "first frame";
  EXPECT_EQ(FrameLimiter::NextDeadline(t0, t0 + milliseconds(5), 50), t0 + period) << "on time: no drift";
  // At 50 frames a second the period is 20 ms. At 30 ms the deadline is already 10 ms past, but it
  // stays on the old grid so the lost time is made up.
  EXPECT_EQ(FrameLimiter::NextDeadline(t0, t0 + milliseconds(30), 50), t0 + period)
      << "a little late: catch up by not sleeping";
  EXPECT_EQ(FrameLimiter::NextDeadline(t0, t0 + milliseconds(500), 50), t0 + milliseconds(500) + period)
      << "far behind: start again from now";
}

class SdlInputBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 1080 x 960 output (window points at half the pixels: high DPI) with
    // the 540 x 960 game rect in the middle.
    bridge.SetLayout({{270, 0}, {810, 960}}, {1080, 960}, {2, 2}, {540, 960});
  }
  // SDL keeps motion and button events in different members of a union, so the position must go
  // into the one that fits the type.
  SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  // Finger positions are fractions of the window from 0 to 1, not points as for the mouse.
  SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  void Frame() { engine.Tick(1.0f / 60); }

  // Members are built in this order: the bridge needs the input module, which comes from the
  // engine.
  Engine engine;
  InputModule& input = engine.Module<InputModule>();
  InputBridge bridge{input};
};

TEST_F(SdlInputBridgeTest, WindowPointsBecomeBottomLeftScreenPixelsOfTheGameRect) {
  bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 135 + 10, 20));  // output (290, 40)
  Frame();
  ASSERT_TRUE(input.GetMouseButtonDown(0));
  // The game rect starts at output x 270, so 290 becomes 20; 40 down from the top is 920 up from
  // the bottom.
  EXPECT_FLOAT_EQ(input.mousePosition().x, 20);
  EXPECT_FLOAT_EQ(input.mousePosition().y, 960 - 40);
}

TEST_F(SdlInputBridgeTest, PressesOnTheBarsAndClaimedPressesNeverReachTheGame) {
  bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 100));  // on the left bar
  bridge.Handle(Mouse(SDL_MOUSEBUTTONUP, 10, 100));
  Frame();
  Frame();
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_FALSE(input.GetMouseButtonUp(0)) << "no release without its press";

  int claims = 0;
  // Returning true claims the press. The count shows that only the press asks: the move and the
  // release after it are swallowed without another question.
  bridge.SetInterceptor([&](Vector2) { return ++claims, true; });
  // This is output (540, 480), the middle of the game rect, so only the claim can keep it from the
  // game.
  bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240));
  bridge.Handle(Mouse(SDL_MOUSEMOTION, 280, 250));
  bridge.Handle(Mouse(SDL_MOUSEBUTTONUP, 270, 240));
  Frame();
  Frame();
  EXPECT_EQ(claims, 1);
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST_F(SdlInputBridgeTest, FingersTakeSmallStableIdsFromOne) {
  bridge.Handle(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
  bridge.Handle(Finger(SDL_FINGERDOWN, 77, 0.4f, 0.25f));
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  ASSERT_NE(input.FindTouch(1), nullptr);
  ASSERT_NE(input.FindTouch(2), nullptr);
  // 0.5 * 1080 - 270 = 270. The second finger is 0.25 * 960 = 240 from the top.
  EXPECT_FLOAT_EQ(input.FindTouch(1)->position.x, 270);
  EXPECT_FLOAT_EQ(input.FindTouch(2)->position.y, 960 - 240);
  EXPECT_EQ(input.FindTouch(0), nullptr) << "touch 0 is the mouse's";

  bridge.Handle(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
  // A lifted touch shows as ended for one frame, and its id is free once it is gone.
  Frame();
  Frame();
  bridge.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  Frame();
  EXPECT_NE(input.FindTouch(1), nullptr) << "a lifted finger's id is reused";
  EXPECT_NE(input.FindTouch(2), nullptr) << "the other finger kept its id";
}

}  // namespace
}  // namespace Platform::Sdl
