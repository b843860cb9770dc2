/*
 * Drives scripted touches, clicks, holds and keys through the engine and checks what the game's
 * own Input and UI see of them. Each call on the shared script only queues its input: a test must
 * run Frame before the phases, clicks or keys show, and a click needs one frame for the press and
 * another for the release. Positions go in normalised from the top left and come out in pixels
 * from the bottom left.
 */
#include "platform/backends/headless/scripted_input.h"

#include "platform/core/speed_up.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "../../ui/ui_fixture.h"

namespace Platform::Headless {
namespace {

using UI::Button;

class ScriptedInputTest : public UI::Testing::UIFixture {
 protected:
  ScriptedInput& script = engine.Module<ScriptedInput>();
};

TEST_F(ScriptedInputTest, TapAtNormalisedTopLeftCoordinates) {
  script.Tap({0.25f, 0.25f});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // On the 540 x 960 screen x is 0.25 * 540 = 135, and y is flipped: (1 - 0.25) * 960 = 720.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(135, 720));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(ScriptedInputTest, PressAndReleaseHoldTheTouch) {
  script.Press({0.5f, 0.5f});
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  // A second Press while the touch is down moves that touch instead of starting another.
  script.Press({0.5f, 0.25f});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  script.Release();
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(ScriptedInputTest, ClickByNameClicksOnce) {
  GameObject* canvas = MakeCanvas();
  MakeButton(canvas, "merge.buy", {100, -200});
  ASSERT_TRUE(script.Click("merge.buy"));
  Frame();
  // After one frame only the press has arrived; the click comes with the release in the second.
  EXPECT_TRUE(clicks.empty());
  Frame();
  EXPECT_EQ(clicks, std::vector<std::string>{"merge.buy"});
}

TEST_F(ScriptedInputTest, ClickFailuresNameTheElementAndTouchNothing) {
  GameObject* canvas = MakeCanvas();
  MakeButton(canvas, "hidden")->gameObject()->SetActive(false);
  MakeButton(canvas, "locked", {0, 400})->interactable = false;
  GameObject* panel = MakeRect(canvas, "panel", {0, -400}, {400, 200})->gameObject();
  panel->AddComponent<UI::CanvasGroup>()->interactable = false;
  // The button itself stays interactable; the group on its parent panel is what refuses the click.
  MakeButton(panel, "grouped");
  MakeButton(canvas, "under", {0, 700});
  // The cover is made after "under" at the same place, so it lies on top. The message names it by
  // its automationName, not by its object name "cover".
  MakeImage(canvas, "cover", {0, 700}, {400, 200})->GetComponent<UI::RectTransform>()->automationName = "popup";
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"missing", "no UI element named \"missing\""},
      {"hidden", "UI element \"hidden\" is hidden"},
      {"locked", "UI element \"locked\" is not interactable"},
      {"grouped", "UI element \"grouped\" is not interactable"},
      {"under", "UI element \"under\" is covered by \"popup\""},
  };
  for (const Case& c : cases) {
    const InputResult r = script.Click(c.name);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.message, c.message);
    // Hold refuses the same elements as Click, and the touch count below proves that neither left
    // a press behind.
    EXPECT_FALSE(script.Hold(c.name, 1).ok) << c.name;
  }
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(ScriptedInputTest, HoldLiftsAfterItsTimeAndThenClicks) {
  GameObject* canvas = MakeCanvas();
  Button* b = MakeButton(canvas, "dev.open");
  ASSERT_TRUE(script.Hold("dev.open", 0.5f));
  const double start = Time::realtimeAsDouble();
  int frames = 0;
  // The cap of 100 frames makes a hold that never ends fail the test instead of hanging it.
  while (script.holding() && frames < 100) {
    Frame();
    ++frames;
    if (script.holding()) {
      EXPECT_TRUE(b->isPointerDown());
    }
  }
  EXPECT_NEAR(Time::realtimeAsDouble() - start, 0.5, 1.0 / 60 + 1e-6);
  // holding() turns false a frame before the finger lifts, so the click is still to come here.
  EXPECT_TRUE(clicks.empty());
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(clicks, std::vector<std::string>{"dev.open"});
}

TEST_F(ScriptedInputTest, FreePointAvoidsTheUI) {
  GameObject* canvas = MakeCanvas();
  EXPECT_EQ(script.FreePoint(), Vector2(0.5f, 15.0f / 32));  // an empty screen: next to the middle
  MakeImage(canvas, "middle band", {0, 0}, {1080, 1200});
  const auto p = script.FreePoint();
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(UI::EventSystem::current().RaycastAt(ScriptedInput::ToScreen(*p)), nullptr);
  // The band covers 1200 of 1920 units around the middle, which is 0.1875 to 0.8125 of the height;
  // the limits leave a little slack.
  EXPECT_TRUE(p->y < 0.19f || p->y > 0.81f);

  MakeImage(canvas, "everything", {0, 0}, {1080, 1920});
  EXPECT_FALSE(script.FreePoint().has_value());
  EXPECT_FALSE(script.TapFree().ok);
}

// One walk's targets must free the very cell a raycast per cell frees: what
// a group lets through, a hidden or non-target graphic and a canvas that lets
// the pointer through are no cover, whatever canvas is on top.
TEST_F(ScriptedInputTest, FreePointFromOneWalkIsTheRaycastsOwn) {
  SpeedUp* walk = SpeedUp::Find("free-point-walk");
  ASSERT_NE(walk, nullptr);
  // Asks for the point with the walk off, then on, and expects the same answer. The walk is left
  // on after each call.
  auto both = [&](const char* what) {
    walk->Set(false);
    const auto plain = script.FreePoint();
    walk->Set(true);
    EXPECT_EQ(script.FreePoint(), plain) << what;
  };
  GameObject* low = MakeCanvas(0);
  GameObject* high = MakeCanvas(5);
  GameObject* holder = scene->CreateGameObject("holder");
  // The upper canvas gets a parent so that a group can later be put above the canvas itself.
  high->transform()->SetParent(holder->transform(), false);
  UI::Image* band = MakeImage(low, "band", {0, 0}, {1080, 700});
  both("a band over the middle");
  auto* group = band->gameObject()->AddComponent<UI::CanvasGroup>();
  group->blocksRaycasts = false;
  both("the band lets the pointer through");
  UI::Image* spot = MakeImage(high, "spot", {0, -120}, {1080, 300});
  both("a spot on the canvas above");
  spot->raycastTarget = false;
  UI::Image* under = MakeImage(spot->gameObject(), "under the spot", {0, 0}, {1080, 1400});
  both("the spot is no target, a child of it is");
  under->SetEnabled(false);
  both("the child is off");
  holder->AddComponent<UI::CanvasGroup>()->blocksRaycasts = false;
  // With the child back on, only the holder's group keeps the upper canvas from covering; the
  // band's group still lets the pointer through too.
  under->SetEnabled(true);
  both("a group above the canvas above lets the pointer through");
  group->blocksRaycasts = true;
  both("all but the canvas above cover");
}

TEST_F(ScriptedInputTest, KeysByName) {
  ASSERT_TRUE(script.Key("escape"));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(script.Key("hyper").message, "unknown key \"hyper\"");
}

}  // namespace
}  // namespace Platform::Headless
