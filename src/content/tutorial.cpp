#include "content/tutorial.h"

#include <string>

#include "content/palette.h"
#include "content/scene_switch.h"
#include "content/shop_layout.h"
#include "content/ui_builder.h"
#include "cutting/arrow_animation_setter.h"
#include "cutting/scaling_object.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/automation.h"
#include "platform/ui/world_anchor.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_pointer.h"

namespace Content {

using namespace UIBuilder;
using Game::Scripts::Tutorial::TutorialController;
using Game::Scripts::Tutorial::TutorialItemObject;
using Game::Scripts::Tutorial::TutorialPointer;
using Platform::UI::RectTransform;
using Side = TutorialPointer::Side;

namespace {

// Above the line's buttons and the scene switch, below the panels that
// cover everything.
constexpr int kTutorialSortingOrder = 5;
constexpr int kSteps = TutorialController::LastStep + 1;  // one flag past the last advance: nothing shows after it
constexpr Vector2 kPointerSize{460, 230};
constexpr float kBadge = 110;
constexpr float kCaptionHeight = 84;
constexpr int kCaptionFont = 38;
constexpr float kHoldWidth = 200;
constexpr float kOverPriceSign = 0.80f;  // shop units above the floor

const char* ArrowGlyph(Side side) {
  switch (side) {
    case Side::Above:
      return "\xE2\x86\x93";  // down
    case Side::Below:
      return "\xE2\x86\x91";  // up
    case Side::Left:
      return "\xE2\x86\x92";  // right
    case Side::Right:
      return "\xE2\x86\x90";  // left
  }
  return "";
}

Vector2 PivotFacing(Side side) {
  switch (side) {
    case Side::Above:
      return {0.5f, 0.0f};
    case Side::Below:
      return {0.5f, 1.0f};
    case Side::Left:
      return {1.0f, 0.5f};
    case Side::Right:
      return {0.0f, 0.5f};
  }
  return {0.5f, 0.5f};
}

void AddCaption(GameObject* parent, Vector2 anchor, Vector2 pos, float width, const char* caption) {
  GameObject* box = MakeRect(parent, "Caption", anchor, anchor, pos, {width, kCaptionHeight});
  AddImage(box, Palette::kPanelDark)->sprite = "panel";
  AddText(MakeStretched(box, "Text"), caption, kCaptionFont, Palette::kTextLight);
}

// The arrow in its badge, on the pointer's edge that faces the target, and
// the caption on the far side.
void AddPicture(GameObject* picture, Side side, const char* caption, float pointerWidth) {
  const Vector2 edge = PivotFacing(side);
  const Vector2 far{1 - edge.x, 1 - edge.y};
  GameObject* badge = MakeRect(picture, "Arrow", edge, edge, {0, 0}, {kBadge, kBadge});
  AddImage(badge, Palette::kGold)->sprite = "circle";
  AddText(MakeStretched(badge, "Glyph"), ArrowGlyph(side), 80, Palette::kPanelDark);
  badge->AddComponent<Game::Scripts::Play::ArrowAnimationSetter>();
  const float width = side == Side::Above || side == Side::Below ? pointerWidth : pointerWidth - kBadge - 10;
  AddCaption(picture, far, {0, 0}, width, caption);
}

// A pointer that follows a UI element of the game: the named one, or the
// element holding it (a whole upgrade card, not only its buy button).
GameObject* PointAt(GameObject* parent, const char* name, const char* targetName, Side side, const char* caption,
                    bool atHolder = false, float width = kPointerSize.x) {
  GameObject* root = MakeRect(parent, name, {0, 0}, PivotFacing(side), {0, 0}, {width, kPointerSize.y});
  root->GetComponent<RectTransform>()->automationName = std::string("tutorial.") + name;
  auto* pointer = root->AddComponent<TutorialPointer>();
  pointer->side = side;
  RectTransform* target = Platform::UI::FindByAutomationName(targetName);
  if (target && atHolder) target = target->parentRect();
  pointer->target = target;
  if (!pointer->target) Platform::Log::Error(std::string("tutorial: nothing named ") + targetName + " to point at");
  GameObject* picture = MakeStretched(root, "Picture");
  AddPicture(picture, side, caption, width);
  pointer->picture = picture;
  return root;
}

// A pointer at a point of the 3D world.
GameObject* PointAtWorld(GameObject* parent, const char* name, Platform::Vector3 world, Side side,
                         const char* caption) {
  GameObject* anchor = MakeRect(parent, name, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  anchor->GetComponent<RectTransform>()->automationName = std::string("tutorial.") + name;
  anchor->AddComponent<Platform::UI::WorldAnchor>()->worldOffset = world;
  GameObject* root = MakeRect(anchor, "Pointer", {0.5f, 0.5f}, PivotFacing(side), {0, 0}, kPointerSize);
  root->AddComponent<TutorialPointer>()->side = side;
  AddPicture(MakeStretched(root, "Picture"), side, caption, kPointerSize.x);
  return anchor;
}

GameObject* Hidden(GameObject* go) {
  go->SetActive(false);
  return go;
}

// Shown for four seconds after the first coin: the knife goes faster while
// the player taps.
GameObject* BuildSpeedHint(GameObject* canvas) {
  GameObject* hint = MakeRect(canvas, "SpeedHint", {0.5f, 1.0f}, {0, -395}, {820, 100});
  hint->GetComponent<RectTransform>()->automationName = "tutorial.speed";
  AddImage(hint, Palette::kPanelDark)->sprite = "panel";
  GameObject* tap = MakeRect(hint, "Tap", {0.0f, 0.5f}, {60, 0}, {84, 84});
  AddImage(tap, Palette::kGold)->sprite = "circle";
  AddText(MakeStretched(tap, "Text"), "TAP", 30, Palette::kPanelDark);
  tap->AddComponent<Game::Scripts::Play::ScalingObject>();
  AddText(MakeRect(hint, "Text", {0.0f, 0.5f}, {0.0f, 0.5f}, {120, 0}, {680, 100}), "TAP TO SPEED THE KNIFE UP", 36,
          Palette::kTextLight);
  return Hidden(hint);
}

// The counter step: a caption over the shop, and the hold pointer that
// goes once any dollars are in.
GameObject* BuildCounterStep(GameObject* canvas, TutorialItemObject& item) {
  GameObject* group = MakeStretched(canvas, "Counter");
  AddCaption(group, {0.5f, 1.0f}, {0, -300}, 760, "FILL THE COUNTER TO $1");
  // Narrow: the first stack stands at the screen's left edge.
  item.delayedObject = PointAt(group, "hold", "shop.stack.OneCent", Side::Above, "HOLD", false, kHoldWidth);
  return group;
}

}  // namespace

void BuildTutorial(Platform::Scene& scene) {
  GameObject* canvas = MakeCanvas(scene, kTutorialCanvasName, kTutorialSortingOrder);
  auto* tutorial = canvas->AddComponent<TutorialController>();
  tutorial->tutorialItem.assign(kSteps, false);
  tutorial->uıMask.emplace_back(BuildSpeedHint(canvas));
  std::vector<TutorialItemObject>& items = tutorial->tutorialItems;
  items.resize(kSteps);

  items[0].objectParent =
      Hidden(PointAt(canvas, "coin1", "upgrade.AddCoin.buy", Side::Above, "BUY YOUR FIRST COIN", true));
  items[2].objectParent =
      Hidden(PointAt(canvas, "coin2", "upgrade.AddCoin.buy", Side::Above, "BUY ANOTHER COIN", true));
  items[3].objectParent =
      Hidden(PointAt(canvas, "coin3", "upgrade.AddCoin.buy", Side::Above, "THREE COINS MERGE", true));
  items[4].objectParent = Hidden(PointAt(canvas, "merge", "merge.buy", Side::Above, "MERGE THREE INTO ONE"));
  items[5].secondaryObject.emplace_back(Hidden(PointAt(canvas, "toShop", kToShopName, Side::Left, "SELL IN THE SHOP")));
  items[6].objectParent = Hidden(BuildCounterStep(canvas, items[6]));
  // Over the price sign of the queue's first place.
  const Platform::Vector3 front = ShopLayout::ToWorld({ShopLayout::kQueueX[0], kOverPriceSign, ShopLayout::kQueueZ});
  items[7].objectParent = Hidden(PointAtWorld(canvas, "customer", front, Side::Above, "TAP THE CUSTOMER"));
  items[8].secondaryObject.emplace_back(Hidden(PointAt(canvas, "toTop", kToTopName, Side::Above, "BACK TO THE LINE")));
}

}  // namespace Content
