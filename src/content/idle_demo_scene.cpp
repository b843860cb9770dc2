/*
 * Puts the idle demo together object by object: BuildScene registers settings, templates and the
 * catalogue with the resource store, loads the catalogue, then calls one builder for each part of
 * the yard. The builders add components and join them by pointers, so an object is made before the
 * component that refers to it. The catalogue pointer is passed along and may be null; the yard is
 * then still built, but without the hut and with null definitions. DemoChannels holds what must
 * outlive the scene, while YardFence and DemoHud do their work frame by frame once the yard runs.
 */
#include "content/idle_demo_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/game_services.h"
#include "content/idle_demo_layout.h"
#include "content/idle_demo_templates.h"
#include "content/palette.h"
#include "content/templates/mesh_parts.h"
#include "content/ui_builder.h"
#include "idle/collectibles/collectible.h"
#include "idle/collectibles/collectible_manager.h"
#include "idle/inventory/idle_catalogue.h"
#include "idle/inventory/idle_inventory.h"
#include "idle/buildings/construction_building.h"
#include "idle/movement/third_person_movement.h"
#include "idle/movement/top_view_follower.h"
#include "idle/obstacles/obstacle.h"
#include "idle/obstacles/obstacle_manager.h"
#include "idle/player/idle_player.h"
#include "idle/slots/place_slot.h"
#include "idle/storages/player_storage.h"
#include "idle/ui/construction_ui.h"
#include "levels/game_settings.h"
#include "levels/player.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scenes/resource_store.h"
#include "platform/ui/joystick.h"
#include "platform/ui/text_mesh.h"
#include "services/feedback_manager.h"
#include "services/input_manager.h"
#include "services/persist_manager.h"

namespace Content::IdleDemo {

using namespace TovmarGame::IdleSystem;
using Platform::GameObject;
using Platform::MeshKind;
using Templates::AddEmpty;
using Templates::AddMesh;
using TovmarGame::EventBroadcastSystem::Events::GameEvent;

namespace {

// Lower runs earlier: the inventory loads the saved state before anything
// reads it, the camera anchor moves before the rings place themselves.
constexpr int kInventoryOrder = -800;
constexpr int kFollowerOrder = -50;
// DrawFirst adds its layer number to this, so a layer has to stay below 100 or the ground falls
// back among the ordinary geometry.
constexpr int kGroundQueue = Platform::Material::kGeometryQueue - 100;
// An eighth of the yard's width: 17 / 2.125 = 8 sections along the near and the far edge.
constexpr float kFenceSection = 2.125f;

// The channels of the demo, alive as long as the engine, like assets.
class DemoChannels : public Platform::EngineModule {
 public:
  GameEvent onCollectibleChange;
  // BuildManagers hands the addresses of these entries to the CollectibleManager. They live in the
  // module because a local array would be gone as soon as that function returned.
  CollectibleItem kinds[3] = {{CollectibleItem::Type::None}, {CollectibleItem::Type::Money},
                              {CollectibleItem::Type::Diamond}};
  static DemoChannels& Current() { return Platform::Engine::Current().Module<DemoChannels>(); }
};

// Keeps the player inside the yard: past the fence there is no ground,
// and a character off the ground cannot walk back.
class YardFence : public Platform::Component {
 public:
  // Works in LateUpdate so that it corrects a step already taken in this frame's Update, before
  // the frame is shown.
  void LateUpdate() override {
    Platform::Transform* t = transform();
    Vector3 p = t->position();
    // The walk limits are 2D, so their y is the world's z. They lie 0.7 inside the ground's edge:
    // the ground reaches x = 8.5, and a player at x = 9 is put back to 7.8. The height passes
    // through unchanged.
    const Vector3 kept{std::clamp(p.x, kWalkMin.x, kWalkMax.x), p.y, std::clamp(p.z, kWalkMin.y, kWalkMax.y)};
    // Writes only on a real correction, so inside the yard the transform is left alone.
    if (kept != p) t->SetPosition(kept);
  }
};

// The totals line over the yard; rewritten only when a count changes.
class DemoHud : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Text> totals;
  Platform::Ref<Platform::UI::Text> coins;

  // The stored pick-up counts come back when the yard opens.
  void Start() override { CollectibleManager::Instance()->GetTotalCollectibleCount(); }

  // Compares the current amounts with the remembered ones and builds strings only after a
  // difference. Both managers are used without a null check, so they must exist before the first
  // frame; BuildManagers creates them.
  void Update() override {
    IdleInventory* inventory = IdleInventory::Instance();
    const auto& currencies = inventory->itemRefs.availableCurrencies;
    // One place for each currency and a last one for the coins. New places start at -1, which no
    // real count equals, so the first pass writes both lines even when everything is zero.
    _counts.resize(currencies.size() + 1, -1);
    bool changed = false;
    // Keep has to run for every currency, as it also stores the new value. The |= operator sees to
    // that; a short-circuiting || would stop storing after the first change.
    for (size_t i = 0; i < currencies.size(); ++i) changed |= Keep(i, static_cast<int>(inventory->Total(currencies[i])));
    const bool coinsChanged = Keep(currencies.size(), CollectibleManager::Instance()->Amount(CollectibleItem::Type::Money));
    // With no currencies nothing counts as changed and the line keeps its empty text. Otherwise
    // the whole line is rebuilt: titles A and B with counts 3 and 0 give "A 3", three spaces, "B
    // 0".
    if (changed && totals) {
      std::string line;
      for (size_t i = 0; i < currencies.size(); ++i) {
        if (i) line += "   ";
        line += currencies[i]->title + " " + std::to_string(_counts[i]);
      }
      totals->text = line;
    }
    if (coinsChanged && coins) coins->text = "Coins " + std::to_string(_counts.back());
  }

 private:
  // Stores the value and tells whether it differs from the last one. The index must lie within
  // _counts, which Update has resized beforehand.
  bool Keep(size_t i, int value) {
    if (_counts[i] == value) return false;
    _counts[i] = value;
    return true;
  }
  // In the order of availableCurrencies, with the coins at the back; Update relies on that when it
  // reads back().
  std::vector<int> _counts;
};

// The position is set before the caller adds anything, so components and children start out at the
// right place.
GameObject* MakeRoot(Platform::Scene& scene, const char* name, const Vector3& at) {
  GameObject* go = scene.CreateGameObject(name);
  go->transform()->SetPosition(at);
  return go;
}

void BuildManagers(Platform::Scene& scene, const IdleCatalogue* catalogue) {
  // Both orders are set before any component of these types is added to the scene.
  Platform::ExecutionOrder::Set<IdleInventory>(kInventoryOrder);
  Platform::ExecutionOrder::Set<TopViewFollower>(kFollowerOrder);
  auto* inventory = scene.CreateGameObject("IdleInventory")->AddComponent<IdleInventory>();
  if (catalogue) inventory->itemRefs = catalogue->refs();
  scene.CreateGameObject("InputManager")->AddComponent<TovmarGame::Managers::InputManager>();
  scene.CreateGameObject("PersistManager")->AddComponent<TovmarGame::Managers::PersistManager>();
  scene.CreateGameObject("FeedbackManager")->AddComponent<TovmarGame::Managers::FeedbackManager>();
  scene.CreateGameObject("ObstacleManager")->AddComponent<ObstacleManager>();

  DemoChannels& channels = DemoChannels::Current();
  GameObject* collectObject = scene.CreateGameObject("CollectibleManager");
  auto* collectibles = collectObject->AddComponent<CollectibleManager>();
  collectibles->onCurrencyChange = &channels.onCollectibleChange;
  // The loop variable is a reference on purpose: by value, each stored pointer would lead to a
  // copy that dies at the end of its turn.
  for (const CollectibleItem& kind : channels.kinds) collectibles->allCollectableItems.push_back(&kind);
  // The channel lives longer than the scene, so the listener holds a Ref and tests it before use
  // instead of relying on a raw pointer.
  Platform::Ref<CollectibleManager> keep(collectibles);
  // Every pick-up is stored at once, like the game's own counters.
  Listen(collectObject, &channels.onCollectibleChange, [keep] {
    if (keep) keep->SetTotalCollectibleCount();
  });
}

// Ground layers draw before everything that stands on them: their few
// large triangles would otherwise sort in front of smaller objects.
void DrawFirst(GameObject* go, int layer) {
  go->GetComponent<Platform::MeshRenderer>()->material.renderQueue = kGroundQueue + layer;
}

void BuildYard(Platform::Scene& scene) {
  GameObject* ground = MakeRoot(scene, "Ground", kGroundCentre);
  ground->AddComponent<Platform::BoxCollider>()->SetSize(kGroundSize);
  // Positions are relative to the ground's centre at y = -0.1. The grass is 0.2 thick, so its top
  // lies at world height 0, the level on which the buildings and piles stand.
  DrawFirst(AddMesh(ground, "Grass", {MeshKind::Box, {0, 0, 0}, kGroundSize, {0, 0, 0}, kGrass}), 0);
  // A path's centre at 0.11 with a thickness of 0.02 puts its underside exactly on the grass. It
  // takes layer 1 so that it is drawn after the grass.
  DrawFirst(AddMesh(ground, "Path", {MeshKind::Box, {0, 0.11f, -1}, {2.4f, 0.02f, 18}, {0, 0, 0}, kPath}), 1);
  DrawFirst(AddMesh(ground, "CrossPath", {MeshKind::Box, {0, 0.11f, -0.6f}, {12, 0.02f, 2.2f}, {0, 0, 0}, kPath}), 1);
  // The fence in short sections, so that each sorts near where it stands.
  const Color wood{0.55f, 0.38f, 0.25f};
  const float halfX = kGroundSize.x * 0.5f;
  const float halfZ = kGroundSize.z * 0.5f;
  // Starts half a section in from the corner, because a box is placed by its centre: x runs from
  // -7.4375 to 7.4375. The boxes are 0.05 shorter than the step, which leaves a narrow gap between
  // neighbours.
  for (float x = -halfX + kFenceSection * 0.5f; x < halfX; x += kFenceSection)
    for (float z : {-halfZ, halfZ})
      AddMesh(ground, "Fence", {MeshKind::Box, {x, 0.45f, z}, {kFenceSection - 0.05f, 0.5f, 0.25f}, {0, 0, 0}, wood});
  for (float z = -halfZ + kFenceSection * 0.5f; z < halfZ; z += kFenceSection)
    for (float x : {-halfX, halfX})
      AddMesh(ground, "Fence", {MeshKind::Box, {x, 0.45f, z}, {0.25f, 0.5f, kFenceSection - 0.05f}, {0, 0, 0}, wood});
}

// In both obstacles the component sits on the fixed root and moves a child through model, so the
// rails and the post stay where they are.
void BuildObstacles(Platform::Scene& scene) {
  GameObject* cartTrack = MakeRoot(scene, "CartTrack", kCartAt);
  AddMesh(cartTrack, "Rails", {MeshKind::Box, {0, 0.02f, 0}, {10, 0.04f, 0.9f}, {0, 0, 0}, {0.45f, 0.42f, 0.40f}});
  GameObject* cart = AddEmpty(cartTrack, "Cart");
  AddMesh(cart, "Body", {MeshKind::Box, {0, 0.45f, 0}, {1.2f, 0.6f, 0.8f}, {0, 0, 0}, {0.50f, 0.34f, 0.20f}});
  auto* rolling = cartTrack->AddComponent<Obstacle>();
  rolling->type = Obstacle::Type::Moving;
  rolling->easeType = Platform::Ease::InOutSine;
  rolling->speed = 3;
  rolling->model = cart;
  // The cart's centre turns at x = 4 and its body is 1.2 long, so it reaches 4.6 and stays on the
  // rails, which end at 5.
  rolling->moving.waypoints = {{-4, 0, 0}, {4, 0, 0}};

  GameObject* signPost = MakeRoot(scene, "Sign", kSignAt);
  AddMesh(signPost, "Post", {MeshKind::Box, {0, 1, 0}, {0.15f, 2, 0.15f}, {0, 0, 0}, {0.40f, 0.28f, 0.18f}});
  // The empty at the top of the post is the pivot. The face hangs half a unit below it, so turning
  // the board swings it like a hanging sign instead of spinning it about its own middle.
  GameObject* board = AddEmpty(signPost, "Board", {0, 2, 0});
  AddMesh(board, "Face", {MeshKind::Box, {0, -0.5f, 0}, {1.4f, 0.7f, 0.08f}, {0, 0, 0}, Palette::kMint});
  auto* swing = signPost->AddComponent<Obstacle>();
  swing->type = Obstacle::Type::Oscillation;
  swing->speed = 0.4f;
  swing->oscillation = {-12, 12};
  swing->model = board;
}

void BuildCoins(Platform::Scene& scene) {
  int n = 0;
  for (const Vector3& at : kCoins) {
    GameObject* coin = MakeRoot(scene, ("Coin" + std::to_string(n++)).c_str(), at);
    // Turned 90 degrees about x, the flat cylinder stands on its edge and shows its face to the
    // player as it spins about y.
    AddMesh(coin, "Disc", {MeshKind::Cylinder, {0, 0, 0}, {0.5f, 0.04f, 0.5f}, {90, 0, 0}, kCoinGold, {0.3f, 0.22f, 0.05f}});
    // The coin's centre is 0.6 below the player's, and the two spheres add up to 0.45 + 0.5 =
    // 0.95. They touch at a ground distance of about 0.74, the root of 0.9025 - 0.36.
    AddTrigger(coin, 0.45f);
    auto* pickup = coin->AddComponent<Collectible>();
    pickup->type = CollectibleItem::Type::Money;
    pickup->valueOfCollectible = 1;
    auto* spin = coin->AddComponent<Obstacle>();
    spin->type = Obstacle::Type::Rotating;
    spin->rotating.angles = Obstacle::Rotating::Angles::Y;
    spin->speed = 1.2f;
    // Takes the disc as the first child, so anything added to the coin has to come after it. Only
    // the disc spins; the root with the trigger keeps still.
    spin->model = coin->transform()->GetChild(0)->gameObject();
  }
}

// A slot: its trigger, and a container with the construction site and
// its sign (the building comes from the producer's template).
void BuildSlot(Platform::Scene& scene, const char* id, const char* producer, const Vector3& at,
               const IdleCatalogue* catalogue) {
  // The id serves both as the object's name and as the slot's uniqueId, so each slot needs one of
  // its own.
  GameObject* root = MakeRoot(scene, id, at);
  AddTrigger(root, kSlotTriggerRadius);
  GameObject* container = AddEmpty(root, "Container");
  // The site is a child of the container, not of the root, so it can be hidden or replaced while
  // the trigger and the PlaceSlot stay active.
  GameObject* siteObject = AddEmpty(container, "Site");
  AddMesh(siteObject, "Pad", {MeshKind::Box, {0, 0.05f, 0}, {3.2f, 0.1f, 3.2f}, {0, 0, 0}, kSite});
  AddMesh(siteObject, "Post", {MeshKind::Box, {1.3f, 0.7f, -1.4f}, {0.1f, 1.4f, 0.1f}, {0, 0, 0}, {0.40f, 0.28f, 0.18f}});
  GameObject* picture = AddMesh(siteObject, "Picture", {MeshKind::Box, {0.4f, 1.5f, -1.5f}, {0.5f, 0.5f, 0.06f}});
  GameObject* label = AddEmpty(siteObject, "Price", {1.2f, 1.5f, -1.6f});
  auto* text = label->AddComponent<Platform::UI::TextMesh>();
  text->characterSize = 0.6f;
  text->color = Palette::kTextLight;
  text->bold = true;
  auto* sign = siteObject->AddComponent<ConstructionUI>();
  sign->spriteRenderer = picture->GetComponent<Platform::MeshRenderer>();
  sign->infoText = text;
  auto* site = siteObject->AddComponent<ConstructionBuilding>();
  site->constructionUI = sign;
  site->entryPoint = AddEmpty(siteObject, "Entry", {0, 0.3f, 0});
  site->jumpPower = 1.5f;
  site->jumpDuration = 0.25f;

  auto* slot = root->AddComponent<PlaceSlot>();
  slot->uniqueId = id;
  slot->container = container;
  slot->constructionBuilding = site;
  slot->tickTimer = 0.12f;
  // Looked up by the name in the catalogue. Without a catalogue the slot still stands in the yard,
  // but has no producer to build.
  slot->data.producer = catalogue ? catalogue->refs().FindProducer(producer) : nullptr;
}

GameObject* BuildPlayer(Platform::Scene& scene, const IdleCatalogue* catalogue) {
  GameObject* go = MakeRoot(scene, "Player", kPlayerStart);
  go->SetTag(Collectible::kPlayerTag);
  // Kinematic, so forces and collisions do not push the player; its place comes from the movement
  // component and the YardFence.
  go->AddComponent<Platform::Rigidbody>()->SetIsKinematic(true);
  AddTrigger(go, kPlayerRadius);
  go->AddComponent<TovmarGame::Managers::Player>();
  go->AddComponent<YardFence>();

  // The visible parts hang under their own child, which is handed to IdlePlayer below. Hiding it
  // leaves the root's trigger, the movement and the backpack working.
  GameObject* body = AddEmpty(go, "Character");
  AddMesh(body, "Body", {MeshKind::Capsule, {0, 0, 0}, {0.9f, 0.5f, 0.9f}, {0, 0, 0}, kPlayerBody});
  AddMesh(body, "Face", {MeshKind::Box, {0, 0.5f, 0.38f}, {0.5f, 0.18f, 0.12f}, {0, 0, 0}, {0.12f, 0.14f, 0.2f}});

  GameObject* packObject = AddEmpty(go, "Backpack");
  auto* pack = packObject->AddComponent<PlayerStorage>();
  // The player's pivot is one unit up, so the stack starts 0.65 above the ground and 0.62 behind
  // the body's centre. As a child it turns with the player.
  pack->storageStartPoint = AddEmpty(packObject, "PackStart", kBackpackStart);
  pack->storageOffsetMultiplier = {0, kBackpackSpacing};
  pack->data.storage = catalogue ? catalogue->refs().FindStorage("Backpack") : nullptr;
  auto* audio = packObject->AddComponent<Platform::AudioSource>();
  audio->clip = Platform::Engine::Current().Module<Platform::AudioSystem>().clips().Find("click");
  audio->SetVolume(0.4f);
  pack->audioSource = audio;

  auto* player = go->AddComponent<IdlePlayer>();
  player->type = IdlePlayer::Type::User;
  player->storage = pack;
  player->character = body;
  auto* walk = go->AddComponent<ThirdPersonMovement>();
  // Movement shifts the transform, which suits the kinematic body.
  walk->movementType = ThirdPersonMovement::MovementType::Translate;
  walk->animator = go->AddComponent<Platform::Animator>();
  return go;
}

void BuildCamera(Platform::Scene& scene, GameObject* player) {
  // The anchor starts where the player starts, so the first frame is already framed. Only the
  // anchor follows; the camera keeps its offset as a child.
  GameObject* anchor = MakeRoot(scene, "CameraAnchor", kPlayerStart);
  anchor->AddComponent<TopViewFollower>()->target = player;
  GameObject* cameraObject = AddEmpty(anchor, "Camera", kCameraOffset);
  cameraObject->SetTag("MainCamera");
  // From 14 up and 10 back, a view 54 degrees down meets the player's height 14 / tan 54 = 10.2
  // ahead, so the player sits almost exactly in the middle of the picture.
  cameraObject->transform()->SetLocalEulerAngles({kCameraPitch, 0, 0});
  auto* camera = cameraObject->AddComponent<Platform::Camera>();
  camera->backgroundColor = Palette::kBackdrop;
  camera->fieldOfView = 50;
}

void BuildInterface(Platform::Scene& scene, bool hasCatalogue) {
  using namespace UIBuilder;
  GameObject* hud = MakeCanvas(scene, "IdleHud", 5);
  GameObject* panel = MakeRect(hud, "TopPanel", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -30}, {1000, 190});
  AddImage(panel, Palette::kPanelDark)->sprite = "rounded";
  GameObject* totalsObject = MakeRect(panel, "Totals", {0.5f, 0.7f}, {0, 0}, {960, 80});
  totalsObject->GetComponent<Platform::UI::RectTransform>()->automationName = "idle.totals";
  auto* totals = AddText(totalsObject, "", 52, Palette::kTextLight);
  GameObject* coinsObject = MakeRect(panel, "Coins", {0.5f, 0.25f}, {0, 0}, {960, 60});
  coinsObject->GetComponent<Platform::UI::RectTransform>()->automationName = "idle.coins";
  auto* coins = AddText(coinsObject, "", 44, Palette::kGold);
  auto* hudUpdater = hud->AddComponent<DemoHud>();
  hudUpdater->totals = totals;
  hudUpdater->coins = coins;

  GameObject* hint = MakeRect(hud, "Hint", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 40}, {1000, 70});
  hint->GetComponent<Platform::UI::RectTransform>()->automationName = "idle.hint";
  AddText(hint, "Drag to walk (or WASD / arrows). Carry items into the glowing sites.", 34, Palette::kTextLight);
  // The rest of the interface is built either way, so a missing catalogue shows up as a message on
  // the screen and not only in the log.
  if (!hasCatalogue) {
    GameObject* notice = MakeRect(hud, "Notice", {0.5f, 0.5f}, {0, 0}, {1000, 300});
    notice->GetComponent<Platform::UI::RectTransform>()->automationName = "idle.notice";
    AddImage(notice, Palette::kPanelDark);
    AddText(MakeStretched(notice, "Text"), "The demo's definitions could not be read; see the log.", 48,
            Palette::kTextLight);
  }

  // The joystick takes presses anywhere under the top panel.
  GameObject* stickCanvas = MakeCanvas(scene, "JoystickCanvas", 4);
  GameObject* area = MakeStretched(stickCanvas, "JoystickArea");
  area->GetComponent<Platform::UI::RectTransform>()->automationName = "idle.joystick";
  // A fully clear image, so the area covers the screen without being seen.
  AddImage(area, Color::Clear(), true);
  GameObject* base = MakeRect(area, "Base", {0, 0}, {0, 0}, {300, 300});
  AddImage(base, {1, 1, 1, 0.18f})->sprite = "circle";
  GameObject* knob = MakeRect(base, "Knob", {0.5f, 0.5f}, {0, 0}, {130, 130});
  AddImage(knob, {1, 1, 1, 0.55f})->sprite = "circle";
  // Hides the knob as well, since it is a child of the base.
  base->SetActive(false);
  auto* stick = area->AddComponent<Platform::UI::Joystick>();
  // The input manager finds the stick by this name, so both sides share one constant.
  stick->joystickName = TovmarGame::Managers::InputManager::kJoystickName;
  // Half the base's width of 300, so the knob's centre can go as far as the base's edge.
  stick->handleRange = 150;
  stick->background = base->GetComponent<Platform::UI::RectTransform>();
  stick->handle = knob->GetComponent<Platform::UI::RectTransform>();
}

}  // namespace

// Must begin with the registrations, because Catalogue() loads from the store by the type name
// registered here. The templates can be registered before the catalogue is loaded, as they look
// their definitions up only when they are built.
void BuildScene(Platform::Scene& scene) {
  Platform::ResourceStore& store = Platform::ResourceStore::Current();
  TovmarGame::Settings::GameSettings::Register(store);
  RegisterTemplates(store);
  IdleCatalogue::Register(store, kCatalogueType);
  const IdleCatalogue* catalogue = Catalogue();
  if (!catalogue) Platform::Log::Error("idle demo: assets/settings/IdleDemoCatalogue.json could not be read");

  // The interface first: the input manager looks its joystick up when it is created.
  BuildInterface(scene, catalogue != nullptr);
  BuildManagers(scene, catalogue);
  BuildYard(scene);
  BuildObstacles(scene);
  BuildCoins(scene);
  // The hut is the one building placed directly; the sawmill and the workshop wait as templates
  // until their slots are paid for.
  if (catalogue) BuildLumberjackHut(MakeRoot(scene, "LumberjackHut", kLumberjackAt));
  BuildSlot(scene, "slot.sawmill", "Sawmill", kSawmillSlotAt, catalogue);
  BuildSlot(scene, "slot.workshop", "Workshop", kWorkshopSlotAt, catalogue);
  // The player is built first, as the inner call, because the camera's follower needs it as its
  // target.
  BuildCamera(scene, BuildPlayer(scene, catalogue));
}

}  // namespace Content::IdleDemo
