/*
 * Assembles the game scene in one pass: start priorities and settings assets first, then the
 * scene-wide managers and the UI, then the camera rig and the playable parts. Later steps rely on
 * what earlier ones left behind. The UI finds the money panel by name and reads the developer
 * settings, while the rig and the cutting line are handed on as arguments. A changed order can
 * therefore break a lookup without any compile error.
 */
#include "content/game_scene.h"

#include "content/camera_rig.h"
#include "content/cutting_line.h"
#include "content/developer_panel.h"
#include "content/game_services.h"
#include "content/game_ui.h"
#include "content/level_templates.h"
#include "content/merge_grid.h"
#include "content/offers.h"
#include "content/palette.h"
#include "content/presentation.h"
#include "content/scene_switch.h"
#include "content/shop_scene.h"
#include "content/surprises.h"
#include "content/tutorial.h"
#include "content/ui_builder.h"
#include "cutting/diamond_controller.h"
#include "devpanel/developer_settings.h"
#include "levels/game_settings.h"
#include "levels/level_manager.h"
#include "levels/level_settings.h"
#include "persistence/save_data.h"
#include "persistence/save_system.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/scenes/resource_store.h"
#include "remote/monetization_manager.h"
#include "remote/remote_variable_manager.h"

namespace Content {

using namespace UIBuilder;

namespace {

template <class T>
T* AddManager(Platform::Scene& scene, const char* name) {
  return scene.CreateGameObject(name)->template AddComponent<T>();
}

Platform::UI::Text* BuildMoneyLabel(Platform::Scene& scene) {
  GameObject* canvas = MakeCanvas(scene, "GameCanvas");
  GameObject* panel = MakeRect(canvas, "MoneyPanel", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -40}, {520, 110});
  AddImage(panel, Palette::kPanelDark);
  GameObject* labelObject = MakeStretched(panel, "MoneyLabel");
  labelObject->GetComponent<Platform::UI::RectTransform>()->automationName = kMoneyLabel;
  return AddText(labelObject, "", 72, Palette::kGold);
}

}  // namespace

// Lower values run earlier: -1000 puts the remote variables ahead of the money account at -900,
// and both ahead of whatever stays at 0. BuildGameScene calls this before it creates either
// component.
void SetGameExecutionOrder() {
  Platform::ExecutionOrder::Set<TovmarGame::Managers::RemoteVariableManager>(kRemoteVariablesOrder);
  Platform::ExecutionOrder::Set<Game::Scripts::Play::DiamondController>(kMoneyAccountOrder);
}

void BuildGameScene(Platform::Scene& scene) {
  SetGameExecutionOrder();

  Platform::ResourceStore& store = Platform::ResourceStore::Current();
  TovmarGame::Settings::GameSettings::Register(store);
  // The game panel reads its developer device ids from these settings while it is being built, so
  // they have to be registered before BuildGameUI runs.
  TovmarGame::Settings::DeveloperSettings::Register(store);
  // Templates first: the level settings asset resolves its names on load.
  RegisterLevelTemplates(store);
  TovmarGame::Settings::LevelSettings::Register(store);

  AddManager<TovmarGame::Managers::RemoteVariableManager>(scene, "RemoteVariableManager");
  AddManager<Game::Scripts::Play::SaveSystem>(scene, "SaveSystem");
  AddManager<Game::Scripts::Play::SaveData>(scene, "SaveData");
  AddManager<TovmarGame::Managers::MonetizationManager>(scene, "MonetizationManager");
  BuildAds(scene);

  auto* account = AddManager<Game::Scripts::Play::DiamondController>(scene, "DiamondController");
  // Built before BuildGameUI, which searches the scene for "MoneyPanel" and gives the game panel
  // its rect.
  account->diamondText = BuildMoneyLabel(scene);

  BuildGameServices(scene);
  BuildGameUI(scene);
  // The rig first: the line then has its camera and adds none of its own.
  const CameraRig rig = BuildCameraRig(scene);
  BuildDeveloperPanel(scene, rig);
  // The inner call runs first, so the cutting line is built before the merge grid that receives
  // it.
  BuildMergeGrid(scene, BuildCuttingLine(scene));
  BuildOffers(scene);
  BuildSurprises(scene);
  BuildShop(scene);
  BuildSceneSwitch(scene);
  // After every button and the shop: the hints point at them.
  BuildPresentation(scene);
  BuildTutorial(scene);
  AddManager<TovmarGame::Managers::LevelManager>(scene, "LevelManager");
}

}  // namespace Content
