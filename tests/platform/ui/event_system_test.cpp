/*
 * Feeds touches and mouse input to the EventSystem and checks what the interface makes of them:
 * which element a raycast finds, which button is selected or pressed, and which handlers run.
 * Input is queued through input() or the fixture's touch helpers and acted on when Frame() runs,
 * so a test pushes, runs a frame and then checks. Clicked buttons leave their names in the
 * fixture's clicks list, which a test clears before it starts a new count.
 */
#include "platform/ui/event_system.h"

#include "platform/ui/execute_events.h"
#include "ui_fixture.h"

namespace Platform::UI {
namespace {

class EventSystemTest : public Testing::UIFixture {};

TEST_F(EventSystemTest, ClickHappensOnReleaseOverTheSameButtonOnly) {
  GameObject* canvas = MakeCanvas();
  Button* a = MakeButton(canvas, "a", {-300, 0});
  Button* b = MakeButton(canvas, "b", {300, 0});
  const Vector2 nowhere = Px({540, 1800});

  TouchDown(CentrePx(a));
  Frame();
  EXPECT_TRUE(clicks.empty()) << "no click on press";
  EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Pressed);
  TouchUp(CentrePx(a));
  Frame();
  EXPECT_EQ(clicks, std::vector<std::string>{"a"});

  clicks.clear();
  struct Case {
    const char* what;
    Vector2 down, up;
  };
  const Case misses[] = {
      {"slide off to another button", CentrePx(a), CentrePx(b)},
      {"slide off to nothing", CentrePx(a), nowhere},
      {"press on nothing, release on a button", nowhere, CentrePx(b)},
  };
  for (const Case& c : misses) {
    // Press, move and release get a frame each, so the press is registered on its own target
    // before the finger leaves it.
    TouchDown(c.down);
    Frame();
    TouchMove(c.up);
    Frame();
    TouchUp(c.up);
    Frame();
    // One more frame, so that a click delivered late would also be caught.
    Frame();
    EXPECT_TRUE(clicks.empty()) << c.what;
  }
}

TEST_F(EventSystemTest, NonInteractableButtonsDoNotClickButStillCatchTheTouch) {
  GameObject* canvas = MakeCanvas();
  Button* own = MakeButton(canvas, "own flag", {0, 300});
  own->interactable = false;
  GameObject* panel = MakeRect(canvas, "locked panel", {0, -300}, {400, 400})->gameObject();
  // Locks the second button from above: its own flag is left alone, yet it must end up Disabled
  // like the first.
  panel->AddComponent<CanvasGroup>()->interactable = false;
  Button* grouped = MakeButton(panel, "in locked group");

  for (Button* b : {own, grouped}) {
    TouchDown(CentrePx(b));
    Frame();
    // A locked button still takes the touch, so the pointer counts as over the interface, but it
    // does not become the selection.
    EXPECT_TRUE(events().IsPointerOverGameObject(0)) << b->name();
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr) << b->name();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
    TouchUp(CentrePx(b));
    Frame();
    Frame();
  }
  EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, GroupThatDoesNotBlockRaycastsLetsTheTouchThrough) {
  GameObject* canvas = MakeCanvas();
  Button* under = MakeButton(canvas, "under");
  Image* overlay = MakeImage(canvas, "overlay", {0, 0}, {1080, 1920});
  auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();
  // The overlay is the later sibling and covers the full 1080 by 1920, so without this it would
  // take the tap meant for the button.
  group->blocksRaycasts = false;

  TapAt(CentrePx(under));
  EXPECT_EQ(clicks, std::vector<std::string>{"under"});
  EXPECT_EQ(events().RaycastAt(Px({540, 1800})), nullptr);

  group->blocksRaycasts = true;
  clicks.clear();
  TapAt(CentrePx(under));
  EXPECT_TRUE(clicks.empty());
  // The overlay itself is now the hit, which is why the button below got no click.
  EXPECT_EQ(events().RaycastAt(CentrePx(under)), overlay->gameObject());
}

TEST_F(EventSystemTest, GroupThatIgnoresItsParentsCatchesUnderOneThatLetsThrough) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeRect(canvas, "panel", {0, 0}, {1080, 1920})->gameObject();
  auto* open = panel->AddComponent<CanvasGroup>();
  open->blocksRaycasts = false;
  // A rect with no graphic of its own still places the child below it.
  GameObject* holder = MakeRect(panel, "holder", {200, 0}, {400, 400})->gameObject();
  Image* inner = MakeImage(holder, "inner", {0, 0}, {100, 100});
  const Vector2 p = inner->GetComponent<RectTransform>()->screenRect().center();
  // The inner image could be hit by itself; the group on "panel", two levels up, is what lets the
  // ray through.
  EXPECT_EQ(events().RaycastAt(p), nullptr);

  auto* own = inner->gameObject()->AddComponent<CanvasGroup>();
  // Ends the search for groups at this one, so the panel's blocksRaycasts no longer reaches the
  // image.
  own->ignoreParentGroups = true;
  EXPECT_EQ(events().RaycastAt(p), inner->gameObject());
  // A disabled group counts for nothing, its ignoreParentGroups included, so the panel's setting
  // applies again.
  own->SetEnabled(false);
  EXPECT_EQ(events().RaycastAt(p), nullptr);
}

TEST_F(EventSystemTest, TopElementIsByCanvasSortOrderThenHierarchy) {
  GameObject* low = MakeCanvas(0);
  GameObject* high = MakeCanvas(10);
  Button* lowButton = MakeButton(low, "low");
  Button* highButton = MakeButton(high, "high");
  // The buttons all lie over this point, so one position shows each change of order.
  const Vector2 p = CentrePx(lowButton);
  EXPECT_EQ(events().RaycastAt(p), highButton->gameObject());

  // -1 is below the other canvas's 0, so the canvas made first now wins.
  high->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(events().RaycastAt(p), lowButton->gameObject());

  // Within a canvas the later sibling is on top.
  Button* later = MakeButton(low, "later");
  EXPECT_EQ(events().RaycastAt(p), later->gameObject());
  // As first sibling it lies beneath lowButton, although it was made later.
  later->transform()->SetAsFirstSibling();
  EXPECT_EQ(events().RaycastAt(p), lowButton->gameObject());

  // Hidden elements and non-targets are looked through.
  lowButton->gameObject()->SetActive(false);
  EXPECT_EQ(events().RaycastAt(p), later->gameObject());
  later->GetComponent<Image>()->raycastTarget = false;
  // With one button hidden and the other no longer a target, the ray goes on to the canvas behind.
  EXPECT_EQ(events().RaycastAt(p), highButton->gameObject());
  high->SetActive(false);
  EXPECT_EQ(events().RaycastAt(p), nullptr);

  TapAt(p);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, PressSelectsTheButtonAndPressOnNothingClearsIt) {
  GameObject* canvas = MakeCanvas();
  Button* b = MakeButton(canvas, "b");
  TouchDown(CentrePx(b));
  Frame();
  EXPECT_EQ(events().currentSelectedGameObject(), b->gameObject());
  EXPECT_TRUE(events().IsPointerOverGameObject(0));
  TouchUp(CentrePx(b));
  Frame();
  Frame();
  EXPECT_EQ(events().currentSelectedGameObject(), b->gameObject()) << "selection outlives the press";

  TouchDown(Px({540, 1800}));
  Frame();
  EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
  EXPECT_FALSE(events().IsPointerOverGameObject(0));
  EXPECT_EQ(input().touchCount(), 1) << "touches reach Input either way";
}

TEST_F(EventSystemTest, MouseDrivesThePointerWhenThereAreNoTouches) {
  GameObject* canvas = MakeCanvas();
  Button* b = MakeButton(canvas, "b");
  // Moving without pressing is enough to highlight the button.
  input().PushMouseMove(CentrePx(b));
  Frame();
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Highlighted);
  EXPECT_TRUE(events().IsPointerOverGameObject());
  input().PushMouseDown(0, CentrePx(b));
  // Down and up are queued for the same frame and must still add up to a click.
  input().PushMouseUp(0, CentrePx(b));
  Frame();
  Frame();
  EXPECT_EQ(clicks, std::vector<std::string>{"b"});
}

// What a game component sees in Update in the frame a touch begins.
struct FirstTouchProbe : Component {
  std::vector<bool> onInterface;
  void Update() override {
    const auto& in = Engine::Current().Module<InputModule>();
    // Later frames of the same touch are skipped, so each touch adds one entry.
    if (in.touchCount() == 0 || in.GetTouch(0).phase != TouchPhase::Began) return;
    // Right only if the event system has handled the touch before components update.
    onInterface.push_back(EventSystem::current().currentSelectedGameObject() != nullptr);
  }
};

TEST_F(EventSystemTest, UpdateSeesTheSelectionOfTheTouchThatJustBegan) {
  GameObject* canvas = MakeCanvas();
  Button* b = MakeButton(canvas, "b");
  auto* probe = scene->CreateGameObject("probe")->AddComponent<FirstTouchProbe>();
  TapAt(CentrePx(b));
  TapAt(Px({540, 1800}));
  TapAt(CentrePx(b));
  // Button, empty spot, button. If Update ran ahead of the selection, each entry would show the
  // touch before it: false, true, false.
  EXPECT_EQ(probe->onInterface, (std::vector<bool>{true, false, true}));
}

struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  std::vector<std::string> log;
  void OnPointerDown(const PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(const PointerEventData&) override { log.push_back("up"); }
  void OnPointerClick(const PointerEventData& d) override {
    log.push_back("click " + std::to_string(d.pointerId));
  }
};

TEST_F(EventSystemTest, HandlersOnAnAncestorReceiveTheEvents) {
  GameObject* canvas = MakeCanvas();
  RectTransform* holder = MakeRect(canvas, "holder", {0, 0}, {400, 400});
  // The recorder sits on the holder while the touch lands on the icon, which has no handler, so
  // the events must climb to the parent.
  auto* rec = holder->gameObject()->AddComponent<Recorder>();
  Image* icon = MakeImage(holder->gameObject(), "icon", {0, 0}, {100, 100});
  // Finger 4 rather than 0, so that "click 4" proves the id reaches the handler.
  input().PushTouchDown(4, icon->rectTransform()->screenRect().center());
  input().PushTouchUp(4, icon->rectTransform()->screenRect().center());
  Frame();
  Frame();
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up", "click 4"}));

  rec->SetEnabled(false);
  TapAt(icon->rectTransform()->screenRect().center());
  EXPECT_EQ(rec->log.size(), 3u) << "disabled handlers hear nothing";
}

TEST_F(EventSystemTest, DestroyingThePressedButtonMidPressIsHarmless) {
  GameObject* canvas = MakeCanvas();
  Button* b = MakeButton(canvas, "b");
  // Taken now because the release needs the position after the button is gone.
  const Vector2 p = CentrePx(b);
  TouchDown(p);
  Frame();
  Destroy(b->gameObject());
  Frame();
  // Neither the pending press nor the selection may still lead to the destroyed button.
  TouchUp(p);
  Frame();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

struct Hoverer : Component, IPointerEnterHandler, IPointerExitHandler {
  std::vector<GameObject*> exitsOver;
  void OnPointerEnter(const PointerEventData&) override {}
  // Keeps the object each exit names as being under the pointer.
  void OnPointerExit(const PointerEventData& d) override { exitsOver.push_back(d.pointerCurrentRaycast); }
};

// A finger that only hovered (no down, click or drag handler took it) still
// tells the exit what it was lifted over.
TEST_F(EventSystemTest, ALiftedFingerThatOnlyHoveredTellsItsExitWhereItWas) {
  GameObject* canvas = MakeCanvas();
  Image* icon = MakeImage(canvas, "icon", {0, 0}, {100, 100});
  auto* hover = icon->gameObject()->AddComponent<Hoverer>();
  TapAt(icon->rectTransform()->screenRect().center());
  // A single exit that names the icon: if the hit were cleared before the handler ran, this would
  // hold a null pointer instead.
  EXPECT_EQ(hover->exitsOver, (std::vector<GameObject*>{icon->gameObject()}));
}

}  // namespace
}  // namespace Platform::UI
