#include "content/shop_scene.h"

#include <string>

#include "content/coin_looks.h"
#include "content/palette.h"
#include "content/shop_layout.h"
#include "content/templates/customer_template.h"
#include "content/templates/mesh_parts.h"
#include "content/ui_builder.h"
#include "framework/pool/pool_manager.h"
#include "platform/backends/headless/world_targets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/pointer_trigger.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/world_anchor.h"
#include "services/input_manager.h"
#include "shop/currency_button.h"
#include "shop/currency_button_controller.h"
#include "shop/currency_counter.h"
#include "shop/customer.h"
#include "shop/customer_manager.h"
#include "shop/scene_changer.h"

namespace Content {

using namespace ShopLayout;
using namespace Game::Scripts::Play;
using Platform::Color;
using Platform::GameObject;
using Platform::MeshKind;
using Templates::AddEmpty;
using Templates::AddMesh;
using Templates::MeshSpec;

namespace {

constexpr Color kWall{0.16f, 0.27f, 0.33f};
constexpr Color kFloorBoards{0.29f, 0.22f, 0.18f};
constexpr Color kCounterWood{0.55f, 0.36f, 0.22f};
constexpr Color kCounterTop{0.70f, 0.50f, 0.32f};
constexpr Color kShelfColour{0.36f, 0.26f, 0.20f};
constexpr Color kPlinth{0.14f, 0.16f, 0.19f};
constexpr Color kEmptyTop{0.34f, 0.36f, 0.40f};
constexpr Color kRegisterBody{0.22f, 0.26f, 0.30f};
constexpr Color kRegisterScreen{0.05f, 0.10f, 0.08f};
constexpr Color kFullRed{0.95f, 0.30f, 0.26f};
constexpr Color kBill{0.35f, 0.78f, 0.42f};
constexpr Color kBarTrack{0.10f, 0.12f, 0.14f, 0.9f};

// Drawn before everything else: the room is always behind what stands in it.
constexpr int kBackgroundQueue = 1000;
// Drawn after the shelf and the plinths they stand on: a big box's middle
// must never sort in front of the button on it.
constexpr int kOnShelfQueue = 2001;
// Spare coin objects made up front per denomination; more are made as needed.
constexpr int kPooledChipsPerStack = 4;
// The stack's button top: released and pressed local heights.
constexpr Platform::Vector2 kButtonHeights{0.035f, 0.018f};
constexpr float kTopThickness = 0.025f;
constexpr float kTopDiameter = 0.13f;
// Press areas over the stacks, in canvas units.
constexpr Platform::Vector2 kPressArea{128, 176};

GameObject* AddShopBox(GameObject* shop, const std::string& name, const Vector3& centre, const Vector3& size,
                       Color colour) {
  return AddMesh(shop, name, {MeshKind::Box, ToWorldOffset(centre), size, {0, 0, 0}, colour});
}

void SetQueue(GameObject* go, int queue) { go->GetComponent<Platform::MeshRenderer>()->material.renderQueue = queue; }
void SendToBack(GameObject* go) { SetQueue(go, kBackgroundQueue); }

void BuildRoom(GameObject* shop) {
  SendToBack(AddShopBox(shop, "Floor", {0, -0.02f, 0.3f}, {6.0f, 0.04f, 4.0f}, kFloorBoards));
  SendToBack(AddShopBox(shop, "BackWall", {0, 1.2f, 1.25f}, {6.0f, 2.5f, 0.05f}, kWall));
  SendToBack(AddShopBox(shop, "Skirting", {0, 0.04f, 1.21f}, {6.0f, 0.08f, 0.03f}, Palette::kFloor));
}

void BuildCounter(GameObject* shop) {
  AddShopBox(shop, "Counter", {0, kCounterHeight * 0.5f, kCounterZ}, {kCounterWidth, kCounterHeight, 0.2f},
             kCounterWood);
  AddShopBox(shop, "CounterTop", {0, kCounterHeight + 0.01f, kCounterZ}, {kCounterWidth + 0.04f, 0.02f, 0.24f},
             kCounterTop);
}

// Where stack k stands: the first seven on the front step, the rest on the
// raised back step.
Vector3 StackPoint(int k) {
  const bool back = k >= kStacksPerRow;
  const int column = k % kStacksPerRow;
  const float x = (static_cast<float>(column) - (kStacksPerRow - 1) * 0.5f) * kStackPitch;
  return {x, back ? kBackStepTop : kShelfTop, back ? kBackRowZ : kFrontRowZ};
}

// The chip of a denomination lying on a stack: a disc whose face is the
// coin's, drawn for the stack's fixed placement (scale 5, 5, 2.5 turned 90
// degrees about x), so a chip is kChipDiameter across and kChipThickness high.
Platform::Template ChipTemplate(int level) {
  return Platform::Template{"Chip" + std::to_string(level), [level](GameObject& root) {
                              const CoinLooks::CoinLook& look = CoinLooks::LevelLook(level);
                              const float d = kChipDiameter / CurrencyButton::_startScale.x;
                              const float t = kChipThickness / CurrencyButton::_startScale.z;
                              SetQueue(AddMesh(&root, "Disc", {MeshKind::Cylinder, {0, 0, 0}, {d, t * 0.5f, d},
                                                               {90, 0, 0}, look.face, look.glow}),
                                       kOnShelfQueue);
                            }};
}

void AddChipPools() {
  PoolManager* pools = Platform::Engine::Current().FindFirst<PoolManager>(true);
  if (!pools) pools = Platform::CreateGameObject("PoolManager")->AddComponent<PoolManager>();
  for (int level = 0; level < kCurrencyTypeCount; ++level) {
    PoolItem item;
    item.name = std::to_string(level);
    item.prefab = ChipTemplate(level);
    item.amount = kPooledChipsPerStack;
    pools->poolItems.push_back(std::move(item));
  }
}

Platform::UI::TextMesh* AddWorldText(GameObject* parent, const char* name, Vector3 at, std::string text, Color colour,
                                     float size) {
  GameObject* go = AddEmpty(parent, name, at);
  auto* label = go->AddComponent<Platform::UI::TextMesh>();
  label->text = std::move(text);
  label->color = colour;
  label->characterSize = size;
  label->bold = true;
  return label;
}

// A cylinder top of the stack's button, lying flat.
GameObject* AddTop(GameObject* parent, const char* name, Color colour, Color glow = {0, 0, 0, 1}) {
  GameObject* top = AddMesh(parent, name,
                            {MeshKind::Cylinder, {0, kButtonHeights.x, 0},
                             {kTopDiameter, kTopThickness * 0.5f, kTopDiameter}, {0, 0, 0}, colour, glow});
  SetQueue(top, kOnShelfQueue);
  return top;
}

// Where a player presses the stack: an interface area kept over it.
void BuildPressArea(GameObject* canvas, GameObject* stack, CurrencyButton* button) {
  const std::string name = "shop.stack." + CurrencyTypeName(button->currencyType);
  GameObject* area = UIBuilder::MakeRect(canvas, "Stack" + CurrencyTypeName(button->currencyType), {0, 0},
                                         {0.5f, 0.35f}, {0, 0}, kPressArea);
  area->GetComponent<Platform::UI::RectTransform>()->automationName = name;
  UIBuilder::AddImage(area, {1, 1, 1, 0}, true);
  area->AddComponent<Platform::UI::Selectable>();
  auto* anchor = area->AddComponent<Platform::UI::WorldAnchor>();
  anchor->target = stack;
  auto* trigger = area->AddComponent<Platform::UI::PointerTrigger>();
  Platform::Ref<CurrencyButton> ref(button);
  trigger->onPointerDown.Subscribe([ref] {
    if (ref) ref->Press();
  });
  trigger->onPointerUp.Subscribe([ref] {
    if (ref) ref->Release();
  });
}

CurrencyButton* BuildStack(GameObject* row, GameObject* canvas, int k) {
  const CoinLooks::CoinLook& look = CoinLooks::LevelLook(k);
  const auto type = static_cast<CurrencyType>(k);
  GameObject* stack = AddEmpty(row, "Stack" + CurrencyTypeName(type), ToWorldOffset(StackPoint(k)));
  auto* button = stack->AddComponent<CurrencyButton>();
  button->currencyType = type;
  button->buttonPositions = kButtonHeights;
  button->currencyHeight = kChipSpacing;
  // The stack's own piece of the stepped shelf: one block each sorts for
  // drawing as cleanly as the things on it.
  const float blockHeight = StackPoint(k).y;
  AddMesh(stack, "Shelf", {MeshKind::Box, {0, -blockHeight * 0.5f, 0}, {kStackPitch, blockHeight, 0.26f}, {0, 0, 0},
                           kShelfColour});
  AddMesh(stack, "Plinth", {MeshKind::Box, {0, 0.008f, 0}, {0.14f, 0.016f, 0.14f}, {0, 0, 0}, kPlinth});

  GameObject* push = AddEmpty(stack, "Push");
  GameObject* active = AddTop(push, "ActiveTop", look.face, look.glow);
  // The chips lie on the active top, so they sink with it when pressed.
  // In the top's own units (its scale undone): on its upper face, the first
  // chip resting on it.
  const float halfTop = kTopThickness * 0.5f;
  GameObject* holder = AddEmpty(active, "Holder", {0, 1 + kChipThickness * 0.5f / halfTop, 0});
  holder->transform()->SetLocalScale({1 / kTopDiameter, 1 / halfTop, 1 / kTopDiameter});
  GameObject* empty = AddEmpty(stack, "Empty");
  GameObject* passive = AddTop(empty, "PassiveTop", kEmptyTop);
  button->pushButton = push;
  button->nonePushTransform = empty;
  button->activeButtonTransform = active;
  button->passiveButtonTransform = passive;
  button->currencyHolder = holder;

  // The denomination and the units, on the plinth's front edge facing the viewer.
  AddWorldText(stack, "Denomination", {0, 0.0f, 0.1f}, std::string(look.label), Palette::kTextLight, 0.034f);
  button->totalCurrencyTextMesh = AddWorldText(stack, "Count", {0, -0.05f, 0.13f}, "0", Palette::kGold, 0.03f);

  GameObject* sparkle = AddMesh(stack, "Sparkle", {MeshKind::Cylinder, {0, 0.017f, 0}, {0.17f, 0.002f, 0.17f},
                                                   {0, 0, 0}, look.face, {look.face.r, look.face.g, look.face.b}});
  SetQueue(sparkle, kOnShelfQueue);
  sparkle->SetActive(false);
  button->particle = sparkle;
  GameObject* full = AddEmpty(stack, "Full", {0, 0.09f, 0.1f});
  AddWorldText(full, "Text", {0, 0, 0}, "FULL", kFullRed, 0.03f);
  full->SetActive(false);
  button->maxObject = full;

  BuildPressArea(canvas, stack, button);
  return button;
}

void BuildStacks(GameObject* shop, GameObject* canvas, CurrencyCounter* counter) {
  AddChipPools();
  GameObject* row = AddEmpty(shop, "StackRow");
  auto* controller = row->AddComponent<CurrencyButtonController>();
  // Every stack is in sight at once: the row does not slide.
  controller->ignoreTranslate = true;
  controller->clampArea = {0, 0};
  for (int k = 0; k < kCurrencyTypeCount; ++k) counter->currencyButtons.emplace_back(BuildStack(row, canvas, k));
}

Platform::Template DollarIconTemplate() {
  return Platform::Template{"DollarIcon", [](GameObject& root) {
                              AddMesh(&root, "Bill", {MeshKind::Box, {0, 0, 0}, {0.07f, 0.035f, 0.006f}, {0, 0, 0},
                                                      kBill, {0.1f, 0.3f, 0.12f}});
                            }};
}

Platform::Template MoneyIconTemplate() {
  return Platform::Template{"MoneyIcon", [](GameObject& root) {
                              root.SetLayer(5);
                              auto* rect = root.AddComponent<Platform::UI::RectTransform>();
                              rect->sizeDelta = {56, 56};
                              UIBuilder::AddImage(&root, Palette::kGold);
                            }};
}

CurrencyCounter* BuildRegister(GameObject* shop, GameObject* canvas) {
  GameObject* root = AddEmpty(shop, "Register", ToWorldOffset(kRegisterPoint));
  // The pulse scales this unscaled pivot, the meshes under it keep their shape.
  GameObject* body = AddEmpty(root, "Body");
  AddMesh(body, "Case", {MeshKind::Box, {0, 0.05f, 0}, {0.3f, 0.1f, 0.16f}, {0, 0, 0}, kRegisterBody});
  AddMesh(body, "Screen", {MeshKind::Box, {0, 0.065f, 0.081f}, {0.27f, 0.055f, 0.008f}, {0, 0, 0}, kRegisterScreen});
  auto* counter = root->AddComponent<CurrencyCounter>();
  counter->counterObjectTransform = body;
  counter->counterTextMesh = AddWorldText(body, "Dollars", {0, 0.065f, 0.09f}, "$0.00", Palette::kMint, 0.05f);
  counter->animator = root->AddComponent<Platform::Animator>();
  counter->worldDollarObjectPrefab = DollarIconTemplate();
  counter->uiDiamondObjectPrefab = MoneyIconTemplate();
  counter->virtualFeedbackCount = 4;

  // The bar toward the cheapest customer's price, under the register.
  // On the counter's front, under the register.
  GameObject* bar = UIBuilder::MakeRect(canvas, "RegisterBar", {0, 0}, {0.5f, 0.5f}, {0, 0}, {200, 26});
  bar->GetComponent<Platform::UI::RectTransform>()->automationName = "shop.register.bar";
  UIBuilder::AddImage(bar, kBarTrack);
  auto* anchor = bar->AddComponent<Platform::UI::WorldAnchor>();
  anchor->target = root;
  anchor->worldOffset = ToWorldOffset({0, -0.07f, -0.11f});
  GameObject* fill = UIBuilder::MakeStretched(bar, "Fill");
  Platform::UI::Image* image = UIBuilder::AddImage(fill, Palette::kMint);
  image->type = Platform::UI::Image::Type::Filled;
  image->fillMethod = Platform::UI::Image::FillMethod::Horizontal;
  image->SetFillAmount(0);
  counter->currencyFillImage = image;

  GameObject* total = UIBuilder::MakeRect(canvas, "StockTotal", {0.5f, 1.0f}, {0, -185}, {700, 70});
  total->GetComponent<Platform::UI::RectTransform>()->automationName = "shop.total";
  counter->totalRevenueTextMesh = UIBuilder::AddText(total, "$0.00", 48, Palette::kGold);
  UIBuilder::AddText(UIBuilder::MakeRect(canvas, "StockCaption", {0.5f, 1.0f}, {0, -135}, {700, 50}), "IN STOCK", 34,
                     Palette::kTextDim);
  return counter;
}

GameObject* Marker(GameObject* parent, const std::string& name, const Vector3& shopPoint, float yaw = 0) {
  GameObject* go = AddEmpty(parent, name, ToWorldOffset(shopPoint));
  go->transform()->SetEulerAngles({0, yaw, 0});
  return go;
}

void BuildQueue(GameObject* shop) {
  GameObject* root = AddEmpty(shop, "Queue");
  auto* manager = root->AddComponent<CustomerManager>();
  manager->customerPrefab = Templates::CustomerTemplate();
  manager->initiationCustomerCount = kQueuePlaces;
  manager->spawnPoint = Marker(root, "SpawnPoint", {kSpawnX, 0, kQueueZ});
  for (int i = 0; i < kQueuePlaces; ++i) {
    WayMap place;
    place.waitingPoint = Marker(root, "Place" + std::to_string(i), {kQueueX[i], 0, kQueueZ});
    // Leaving: turn to the right of the screen and walk off it.
    place.initiationRotate = Marker(root, "LeaveFacing" + std::to_string(i), {kQueueX[i], 0, kQueueZ}, -90);
    place.exitPoint = Marker(root, "Exit" + std::to_string(i), {kExitX, 0, kQueueZ});
    manager->wayMaps.push_back(place);
  }
}

// The queue is made the first time the player comes down, priced from what
// the rope has earned by then (or on a later visit, if no level could price
// it yet).
class ShopOpening : public Platform::Component {
 public:
  void Start() override {
    SceneChanger::OnGetBottomScene.Subscribe(
        [this] {
          CustomerManager* queue = CustomerManager::Instance();
          queue->SetCustomerCurrencies();
          if (queue->IsSetUp()) SceneChanger::OnGetBottomScene.UnsubscribeAll(this);
        },
        this);
  }
  void OnDestroy() override { SceneChanger::OnGetBottomScene.UnsubscribeAll(this); }
};

void SetUpCustomerTaps(Platform::Scene& scene) {
  Platform::LayerMask::SetLayerName(Templates::kCustomerLayer, "Customer");
  if (auto* input = scene.FindFirst<TovmarGame::Managers::InputManager>(true))
    input->buttonLayerMask = 1 << Templates::kCustomerLayer;
  Platform::Headless::WorldTargets::Register("customer.", [](std::string_view name) -> GameObject* {
    auto* manager = Platform::Engine::Current().FindFirst<CustomerManager>();
    if (!manager) return nullptr;
    const std::string_view digits = name.substr(std::string_view("customer.").size());
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string_view::npos)
      return nullptr;
    const size_t index = std::stoul(std::string(digits));
    if (index >= manager->customers.size() || !manager->customers[index]) return nullptr;
    Platform::Transform* point = manager->customers[index]->transform()->Find(Templates::kCustomerTapPoint);
    return point ? point->gameObject() : nullptr;
  });
}

}  // namespace

void BuildShop(Platform::Scene& scene) {
  GameObject* shop = scene.CreateGameObject("Shop");
  shop->transform()->SetPosition(kShopOrigin);
  BuildRoom(shop);
  BuildCounter(shop);
  // Drawn with the line's buttons, under the switch and the panels.
  GameObject* canvas = UIBuilder::MakeCanvas(scene, kShopCanvasName, 1);
  CurrencyCounter* counter = BuildRegister(shop, canvas);
  BuildStacks(shop, canvas, counter);
  BuildQueue(shop);
  scene.CreateGameObject("ShopOpening")->AddComponent<ShopOpening>();
  SetUpCustomerTaps(scene);
}

}  // namespace Content
