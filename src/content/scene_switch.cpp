/*
 * Builds the two buttons that move the player between areas and the lists of objects that belong
 * to each area. A click goes through a guarded listener to the shared SceneChanger. Each button is
 * also listed with the area it leads away from, so it comes and goes with that area's interface.
 * The canvases named in the lists must exist before this runs, because they are looked up once,
 * during the build.
 */
#include "content/scene_switch.h"

#include "content/palette.h"
#include "content/ui_builder.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "shop/change_scene_object.h"
#include "shop/scene_changer.h"

namespace Content {

using namespace UIBuilder;
using Game::Scripts::Play::ChangeSceneObject;
using Game::Scripts::Play::SceneChanger;

namespace {

// Above the line's buttons, below the settings and level-end panels.
constexpr int kSwitchSortingOrder = 2;
// On the line: the right column of offer buttons, below them, across from
// the double knife's. In the shop: a wide bar along the bottom, under the
// stacks.
struct SwitchPlace {
  // Serves as both anchor and pivot, so the position is measured from the matching edge of the
  // button. With anchor x = 1 and position x = -30, the button's right edge sits 30 units inside
  // the canvas's right edge.
  Vector2 anchor;
  Vector2 position;
  Vector2 size;
};
constexpr SwitchPlace kToShopPlace{{1.0f, 0.5f}, {-30, -400}, {170, 170}};
constexpr SwitchPlace kToTopPlace{{0.5f, 0.0f}, {0, 40}, {520, 130}};

template <class F>
GameObject* BuildSwitchButton(GameObject* canvas, const char* name, const SwitchPlace& place, const char* automationName,
                              const char* label, Color colour, SceneChanger* changer, F action) {
  GameObject* go = MakeRect(canvas, name, place.anchor, place.anchor, place.position, place.size);
  Platform::UI::Button* button = AddButton(go, automationName, colour);
  Platform::UI::Text* text = ButtonLabel(go);
  text->text = label;
  text->fontSize = 40;
  Platform::Ref<SceneChanger> ref(changer);
  // The listener outlives this call, so it keeps its own copies of the reference and the action.
  // The reference is tested on each click, which makes a click do nothing once the changer is
  // gone.
  button->onClick.AddListener([ref, action] {
    if (ref) action(*ref);
  });
  return go;
}

// One area's interface: shown there, hidden in the other.
template <size_t N>
void AddAreaObjects(Platform::Scene& scene, const char* name, bool isTop, GameObject* extra,
                    const char* const (&names)[N]) {
  auto* area = scene.CreateGameObject(name)->AddComponent<ChangeSceneObject>();
  area->IsTop = isTop;
  // The area's own button is passed as a pointer, so it needs no lookup by name; null means the
  // area has none.
  if (extra) area->ChangeActiveItems.emplace_back(extra);
  for (const char* objectName : names) {
    GameObject* go = scene.FindByName(objectName, true);
    if (!go) {
      Platform::Log::Error(std::string("scene switch: no object named ") + objectName + " to show and hide");
      // A missing name costs only its own entry: the remaining names are still added, but that
      // object will not follow the area.
      continue;
    }
    area->ChangeActiveItems.emplace_back(go);
  }
}

}  // namespace

void BuildSceneSwitch(Platform::Scene& scene) {
  auto* changer = scene.CreateGameObject("SceneChanger")->AddComponent<SceneChanger>();
  GameObject* canvas = MakeCanvas(scene, "SceneSwitchCanvas", kSwitchSortingOrder);
  GameObject* down = BuildSwitchButton(canvas, "ToShop", kToShopPlace, kToShopName, "SHOP", Palette::kButtonOrange,
                                       changer, [](SceneChanger& c) { c.OnGetBottom(); });
  GameObject* up = BuildSwitchButton(canvas, "ToTop", kToTopPlace, kToTopName, "BACK TO THE LINE", Palette::kButtonBlue,
                                     changer, [](SceneChanger& c) { c.OnGetTop(); });
  // The switch canvas itself is in neither list, because it holds both buttons and hiding it would
  // remove the way back.
  AddAreaObjects(scene, "TopSceneObjects", true, down, kTopInterface);
  AddAreaObjects(scene, "BottomSceneObjects", false, up, kShopInterface);
}

}  // namespace Content
