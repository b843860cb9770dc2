#include "content/merge_grid.h"

#include <string>

#include "content/coin_looks.h"
#include "content/cutting_line.h"
#include "content/merge_economy.h"
#include "content/palette.h"
#include "content/templates/line_templates.h"
#include "content/templates/mesh_parts.h"
#include "content/ui_builder.h"
#include "levels/panels/coin_image_controller.h"
#include "merge/condition_add_coin.h"
#include "merge/condition_expand_platform.h"
#include "merge/condition_speed.h"
#include "merge/holder_point.h"
#include "merge/incremental_buyer.h"
#include "merge/incremental_event_controller.h"
#include "merge/incremental_ui.h"
#include "merge/merge_buyer.h"
#include "merge/merge_process_controller.h"
#include "merge/new_level_mark.h"
#include "cutting/pipe_spawner.h"
#include "merge/slot_grid_generator.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/animator.h"
#include "services/game_manager.h"

namespace Content {

using namespace Game::Scripts::Play;
using namespace UIBuilder;
using Platform::Vector3;

namespace {

// Reference units of the 1080 x 1920 canvas, from the bottom edge.
// Four cards in the button band: speed, add coin, merge, expand. The merge
// card stands in the row, clear of the line (the side columns belong to
// the offer buttons).
constexpr Vector2 kUpgradeSize{240, 300};
constexpr float kUpgradeY = 40;
constexpr float kUpgradeSpacing = 262;
constexpr Vector2 kMergeSize = kUpgradeSize;
constexpr Vector2 kMergeAnchor{0.5f, 0.0f};
constexpr Vector2 kMergePosition{kUpgradeSpacing * 0.5f, kUpgradeY};
// Card slots from the left, in units of kUpgradeSpacing from the middle.
constexpr float kCardSlots[] = {-1.5f, -0.5f, 1.5f};
constexpr Vector2 kFreeCoinSize{170, 170};
// The bottom fifth of the screen, under the play area the camera frames.
constexpr Vector2 kButtonBandSize{1080, 384};
constexpr Color kButtonBand{0.09f, 0.14f, 0.17f};

// The holders hang above the grid's first size, in front of the pipes.
constexpr Vector3 kHolderRowOrigin{-0.15f, 0.92f, 0.25f};
constexpr float kHolderSpacing = -0.15f;
// The merged coin lands turned to the controller's Euler angles with the
// roll replaced by 270: a quarter yaw makes that face the camera, and each
// holder turns back by the same yaw so its coins face the camera at rest.
constexpr float kLandingYaw = 90;
constexpr int kHolderCount = 3;

struct UpgradeLook {
  IncrementalType type;
  const char* title;
  Color colour;
  MergeEconomy::Prices prices;
};

Platform::UI::Text* AddLabel(GameObject* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size,
                             std::string text, int fontSize, Color colour) {
  return AddText(MakeRect(parent, name, anchor, pos, size), std::move(text), fontSize, colour);
}

// An advertisement button with its two pictures: loading and loaded.
Platform::UI::Button* AddAdsButton(GameObject* parent, const std::string& automationName, Vector2 pos, Vector2 size,
                                   GameObject*& loading, GameObject*& loaded, int fontSize = 40) {
  GameObject* go = MakeRect(parent, "Ads", {0.5f, 0.0f}, {0.5f, 0.0f}, pos, size);
  Platform::UI::Button* button = AddButton(go, automationName, Palette::kAdsYellow);
  ButtonLabel(go)->text = "";
  loading = MakeStretched(go, "AdLoading");
  AddText(loading, "AD ...", fontSize, Palette::kPanelDark);
  loaded = MakeStretched(go, "AdLoaded");
  AddText(loaded, "AD FREE", fontSize, Palette::kPanelDark);
  return button;
}

IncrementalBuyer* BuildUpgrade(GameObject* canvas, const UpgradeLook& look, float x) {
  const std::string typeName = IncrementalTypeName(look.type);
  GameObject* root = MakeRect(canvas, typeName, {0.5f, 0.0f}, {0.5f, 0.0f}, {x, kUpgradeY}, kUpgradeSize);
  GameObject* closed = MakeStretched(root, "Closed");
  AddImage(closed, Palette::kPanelDark);
  GameObject* active = MakeStretched(root, "Active");
  AddImage(active, look.colour);
  AddLabel(root, "Title", {0.5f, 1.0f}, {0, -35}, {230, 60}, look.title, 40, Palette::kTextLight);
  Platform::UI::Text* price = AddLabel(root, "Price", {0.5f, 1.0f}, {0, -90}, {230, 50}, "", 48, Palette::kGold);

  const Vector2 buttonPos{0, 15};
  const Vector2 buttonSize{210, 90};
  GameObject* buyObject = MakeRect(root, "Buy", {0.5f, 0.0f}, {0.5f, 0.0f}, buttonPos, buttonSize);
  Platform::UI::Button* buy = AddButton(buyObject, "upgrade." + typeName + ".buy", Palette::kButtonGreen);
  ButtonLabel(buyObject)->text = "BUY";
  GameObject* loading = nullptr;
  GameObject* loaded = nullptr;
  Platform::UI::Button* ads = AddAdsButton(root, "upgrade." + typeName + ".ads", buttonPos, buttonSize, loading, loaded, 36);

  GameObject* max = MakeRect(root, "Max", {0.5f, 0.0f}, {0.5f, 0.0f}, buttonPos, buttonSize);
  AddImage(max, Palette::kPanelDark);
  AddText(max, IncrementalUI::MaxText, 52, Palette::kMint);
  GameObject* pressed = MakeStretched(root, "Pressed");
  AddImage(pressed, {1, 1, 1, 0.35f});

  auto* ui = root->AddComponent<IncrementalUI>();
  ui->pressedItem = pressed;
  ui->activeObject = active;
  ui->closeObject = closed;
  ui->priceText = price;
  ui->button = buyObject;
  // Each buyer asks the condition on its own object; the grid's add-coin
  // condition is the scene-wide one.
  if (look.type == IncrementalType::Speed) root->AddComponent<ConditionSpeed>();
  if (look.type == IncrementalType::AddCoin) root->AddComponent<ConditionAddCoin>();
  if (look.type == IncrementalType::ExpandPlatform) root->AddComponent<ConditionExpandPlatform>();

  auto* buyer = root->AddComponent<IncrementalBuyer>();
  buyer->type = look.type;
  buyer->baseValue = look.prices.baseValue;
  buyer->increaseAmount = look.prices.increaseAmount;
  buyer->expoRatio = look.prices.expoRatio;
  buyer->buyButton = buy;
  buyer->adsButton = ads;
  buyer->adLoadingImage = loading;
  buyer->adLoadedImage = loaded;
  buyer->maxItem = max;
  return buyer;
}

// The container keeps the buyer and the flash running while the group is hidden.
MergeBuyer* BuildMergeButton(GameObject* canvas, MergeProcessController* process) {
  GameObject* root = MakeRect(canvas, kMergeButtonName, kMergeAnchor, kMergeAnchor, kMergePosition, kMergeSize);
  GameObject* group = MakeStretched(root, "MergeGroup");
  AddImage(group, Palette::kButtonOrange);
  // The card says what it does whichever button it shows.
  AddLabel(group, "Title", {0.5f, 1.0f}, {0, -35}, {230, 60}, "MERGE", 40, Palette::kTextLight);
  AddLabel(group, "Price", {0.5f, 1.0f}, {0, -90}, {230, 50}, "", 48, Palette::kPanelDark);

  const Vector2 buttonPos{0, 15};
  const Vector2 buttonSize{210, 90};
  GameObject* buyObject = MakeRect(group, "Buy", {0.5f, 0.0f}, {0.5f, 0.0f}, buttonPos, buttonSize);
  Platform::UI::Button* buy = AddButton(buyObject, "merge.buy", Palette::kButtonGreen);
  ButtonLabel(buyObject)->text = "BUY";
  GameObject* loading = nullptr;
  GameObject* loaded = nullptr;
  Platform::UI::Button* ads = AddAdsButton(group, "merge.ads", buttonPos, buttonSize, loading, loaded, 36);
  GameObject* pressed = MakeStretched(root, "Pressed");
  AddImage(pressed, {1, 1, 1, 0.35f});

  auto* ui = root->AddComponent<IncrementalUI>();
  ui->pressedItem = pressed;
  ui->priceText = group->transform()->Find("Price")->gameObject()->GetComponent<Platform::UI::Text>();
  ui->button = buyObject;

  auto* buyer = root->AddComponent<MergeBuyer>();
  buyer->baseValue = MergeEconomy::kMerge.baseValue;
  buyer->increaseAmount = MergeEconomy::kMerge.increaseAmount;
  buyer->expoRatio = MergeEconomy::kMerge.expoRatio;
  buyer->buyButton = buy;
  buyer->uISettings = ui;

  process->incrementalUI = ui;
  process->mergeButton = buy;
  process->adsButton = ads;
  process->adLoadingImage = loading;
  process->adLoadedImage = loaded;
  process->wrapperButton = group;
  process->mergeBuyer = buyer;
  return buyer;
}

HolderPoint* BuildHolder(GameObject* parent, int n) {
  // Along the controller's local z, which its yaw turns into the world's x.
  GameObject* point = Templates::AddEmpty(parent, "Holder" + std::to_string(n),
                                          {0, 0, kHolderSpacing * static_cast<float>(n)});
  point->transform()->SetLocalEulerAngles({0, -kLandingYaw, 0});
  GameObject* mesh = Templates::AddEmpty(point, "Model");
  auto* holder = point->AddComponent<HolderPoint>();
  holder->parentMesh = mesh;
  for (int level = 0; level < CoinLooks::kLevelCount; ++level) {
    const CoinLooks::CoinLook& look = CoinLooks::LevelLook(level);
    Templates::MeshSpec disc;
    disc.kind = Platform::MeshKind::Cylinder;
    disc.scale = {Templates::kCoinDiameter, Templates::kCoinThickness * 0.5f, Templates::kCoinDiameter};
    disc.color = look.face;
    disc.emission = look.glow;
    GameObject* model = Templates::AddMesh(mesh, "Level" + std::to_string(level), disc);
    model->SetActive(false);
    holder->allMeshes.emplace_back(model);
  }
  return holder;
}

MergeProcessController* BuildMergeProcess(Platform::Scene& scene) {
  GameObject* go = scene.CreateGameObject("MergeProcess");
  go->transform()->SetPosition(kHolderRowOrigin);
  go->transform()->SetLocalEulerAngles({0, kLandingYaw, 0});
  auto* process = go->AddComponent<MergeProcessController>();
  auto* animator = go->AddComponent<Platform::Animator>();
  animator->SetEnabled(false);
  process->animator = animator;
  for (int n = 0; n < kHolderCount; ++n) process->coinHolder.emplace_back(BuildHolder(go, n));
  return process;
}

// The free coin: its button, the picture of the coin it gives (one per
// level, the grid picks it) and the advertisement's loading state.
GameObject* BuildFreeCoinButton(Platform::Scene& scene, GameObject* canvas) {
  GameObject* go = MakeRect(canvas, "FreeCoin", {0.0f, 0.5f}, {0.0f, 0.5f}, {30, 0}, kFreeCoinSize);
  AddButton(go, kFreeCoinName, Palette::kButtonPurple);
  Platform::UI::Text* label = ButtonLabel(go);
  label->text = "FREE";
  label->GetComponent<Platform::UI::RectTransform>()->anchorMax = {1.0f, 0.35f};
  auto* picture = go->AddComponent<TovmarGame::UI::CoinImageController>();
  for (int level = 0; level < CoinLooks::kLevelCount; ++level) {
    const CoinLooks::CoinLook& look = CoinLooks::LevelLook(level);
    GameObject* coin = MakeRect(go, "Coin" + std::to_string(level), {0.5f, 0.62f}, {0, 0}, {96, 96});
    AddImage(coin, look.face);
    AddText(coin, std::string(look.label), 34, look.text);
    coin->SetActive(false);
    picture->coins.emplace_back(coin);
  }
  GameObject* loading = MakeRect(go, "AdLoading", {1.0f, 1.0f}, {-22, -22}, {36, 36});
  AddImage(loading, Palette::kTextDim);
  GameObject* loaded = MakeRect(go, "AdLoaded", {1.0f, 1.0f}, {-22, -22}, {36, 36});
  AddImage(loaded, Palette::kAdsYellow);
  picture->adLoadingImage = loading;
  picture->adLoadedImage = loaded;
  if (auto* manager = scene.FindFirst<TovmarGame::Managers::GameManager>(true)) {
    manager->adsCoinButton = go->GetComponent<Platform::UI::Button>();
    manager->adsRewardedIncremental = picture;
  }
  return go;
}

}  // namespace

MergeGrid BuildMergeGrid(Platform::Scene& scene, const CuttingLine& line) {
  MergeGrid built;
  scene.CreateGameObject("IncrementalEventController")->AddComponent<IncrementalEventController>();

  // After the spawner on the same object: its all-kinds merge check on a
  // bought coin runs first, the grid's normal-only check last, so the merge
  // button follows the merges that can really happen.
  built.grid = line.grid->AddComponent<SlotGridGenerator>();
  built.grid->xInterval = kGridXInterval;
  built.grid->yInterval = kGridYInterval;
  built.grid->step = kGridStartStep;

  built.mergeProcess = BuildMergeProcess(scene);
  auto* mark = line.grid->AddComponent<NewLevelMark>();
  mark->grid = built.grid;
  mark->spawner = line.spawner;

  GameObject* canvas = MakeCanvas(scene, "MergeCanvas", 1);
  // The band the cards stand on is solid: what runs on below the play area
  // (the chute, coins going down it) never shows between the cards.
  AddImage(MakeRect(canvas, "ButtonBand", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 0}, kButtonBandSize), kButtonBand);
  const UpgradeLook looks[] = {
      {IncrementalType::Speed, "SPEED", Palette::kButtonBlue, MergeEconomy::kSpeed},
      {IncrementalType::AddCoin, "ADD COIN", Palette::kButtonGreen, MergeEconomy::kAddCoin},
      {IncrementalType::ExpandPlatform, "EXPAND", Palette::kButtonPurple, MergeEconomy::kExpandPlatform},
  };
  IncrementalBuyer** buyers[] = {&built.speed, &built.addCoin, &built.expandPlatform};
  for (int i = 0; i < 3; ++i)
    *buyers[i] = BuildUpgrade(canvas, looks[i], kUpgradeSpacing * kCardSlots[i]);
  built.mergeBuyer = BuildMergeButton(canvas, built.mergeProcess);
  built.freeCoinButton = BuildFreeCoinButton(scene, canvas);
  return built;
}

}  // namespace Content
