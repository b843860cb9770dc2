/*
 * Builds the demo's items and buildings from simple meshes and wires their components together.
 * RegisterTemplates stores the builders under names, to be run when something asks for that
 * template, while the hut is built directly on a root that the scene supplies. The buildings share
 * the same helpers: AddHouse for the walls, BuildPile for each storage and AddProgressRing for the
 * display above. Every definition is looked up by name in the catalogue at the moment of building,
 * so the catalogue type has to be registered by then; without a catalogue the fields are null.
 */
#include "content/idle_demo_templates.h"

#include <string>

#include "content/idle_demo_layout.h"
#include "content/palette.h"
#include "content/templates/mesh_parts.h"
#include "content/ui_builder.h"
#include "framework/utilities/unique_id.h"
#include "idle/buildings/crafter_building.h"
#include "idle/inventory/idle_catalogue.h"
#include "idle/items/resource_item.h"
#include "idle/obstacles/obstacle.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "idle/ui/alert_ui.h"
#include "idle/ui/process_ui.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scenes/resource_store.h"

namespace Content::IdleDemo {

using namespace TovmarGame::IdleSystem;
using Platform::GameObject;
using Platform::MeshKind;
using Templates::AddEmpty;
using Templates::AddMesh;

namespace {

// The dimension gives the places in one layer, across and in depth. BuildPile centres the layer
// with spacing.x as the step across and one unit as the step in depth; spacing.y plays no part in
// the centring.
struct PileShape {
  StorageDimension dimension;
  Vector2 spacing;
};

// Gives null when there is no catalogue, as do the two lookups below, so the builders can assign
// the result without a check of their own.
Currency* CurrencyNamed(const char* name) {
  const IdleCatalogue* c = Catalogue();
  return c ? c->refs().FindCurrency(name) : nullptr;
}
Storage* StorageNamed(const char* name) {
  const IdleCatalogue* c = Catalogue();
  return c ? c->refs().FindStorage(name) : nullptr;
}
Producer* ProducerNamed(const char* name) {
  const IdleCatalogue* c = Catalogue();
  return c ? c->refs().FindProducer(name) : nullptr;
}

// An item: its look, a small trigger for pick-ups from the ground, and its currency.
void BuildItem(GameObject& root, const char* currency, void (*look)(GameObject*)) {
  look(&root);
  AddTrigger(&root, 0.35f);
  auto* item = root.AddComponent<ResourceItem>();
  item->currency = CurrencyNamed(currency);
}

void WoodLook(GameObject* root) {
  // Turned 90 degrees about z, so the log lies along x, across the pile.
  AddMesh(root, "Log", {MeshKind::Cylinder, {0, 0, 0}, {0.26f, 0.25f, 0.26f}, {0, 0, 90}, {0.62f, 0.40f, 0.22f}});
}
void PlankLook(GameObject* root) {
  AddMesh(root, "Board", {MeshKind::Box, {0, 0, 0}, {0.8f, 0.1f, 0.34f}, {0, 0, 0}, {0.93f, 0.78f, 0.52f}});
}
// The seat's centre is the item's origin; the back rises from it and the legs go down.
void ChairLook(GameObject* root) {
  const Color red{0.86f, 0.30f, 0.30f};
  AddMesh(root, "Seat", {MeshKind::Box, {0, 0, 0}, {0.5f, 0.1f, 0.5f}, {0, 0, 0}, red});
  AddMesh(root, "Back", {MeshKind::Box, {0, 0.25f, -0.22f}, {0.5f, 0.45f, 0.08f}, {0, 0, 0}, red});
  AddMesh(root, "Legs", {MeshKind::Box, {0, -0.2f, 0}, {0.42f, 0.3f, 0.42f}, {0, 0, 0}, {0.55f, 0.20f, 0.20f}});
}

// A pile on a pad, with the trigger the player walks into and a save id.
template <class T>
T* BuildPile(GameObject* building, const char* name, const char* id, const Vector3& at, const char* kind,
             const char* currency, const PileShape& shape) {
  GameObject* go = AddEmpty(building, name, at);
  AddMesh(go, "Pad", {MeshKind::Box, {0, 0.03f, 0}, {2.2f, 0.06f, 1.8f}, {0, 0, 0}, kPad});
  // The player's centre is one unit higher and its sphere has radius 0.5, so contact begins at a
  // ground distance of about 1.5, the root of 1.8 * 1.8 - 1.
  AddTrigger(go, kPileTriggerRadius);
  // Each pile needs a different id, as a second pile with the same one could not be told from the
  // first.
  go->AddComponent<TovmarGame::Utilities::UniqueId>()->uniqueId = id;
  // Moves the first place back by half the layer's extent, so the layer is centred on the pad. The
  // wood pile, 3 by 2 with a step of 0.55, starts at x = -0.55 and z = -0.5; a 1 by 1 pile starts
  // at the middle.
  GameObject* start = AddEmpty(go, "PileStart", {-0.5f * shape.spacing.x * (shape.dimension.x - 1), 0.2f,
                                                   -0.5f * static_cast<float>(shape.dimension.y - 1)});
  auto* storage = go->AddComponent<T>();
  storage->storageStartPoint = start;
  storage->storageDimension = shape.dimension;
  storage->storageOffsetMultiplier = shape.spacing;
  // The same constant as the trigger above, so the storage's own idea of its radius agrees with
  // the collider.
  storage->colliderRadius = kPileTriggerRadius;
  storage->data.storage = StorageNamed(kind);
  storage->data.currency = CurrencyNamed(currency);
  return storage;
}

// The ring over a building: a canvas of its own under it, so that it hides
// with the building.
ProcessUI* AddProgressRing(GameObject* building, Building* owner) {
  using namespace UIBuilder;
  GameObject* canvasObject = AddEmpty(building, "RingCanvas", kRingAbove);
  canvasObject->SetLayer(5);
  canvasObject->AddComponent<Platform::UI::RectTransform>();
  auto* canvas = canvasObject->AddComponent<Platform::UI::Canvas>();
  canvas->sortingOrder = 1;
  canvas->matchWidthOrHeight = 0.5f;
  GameObject* content = MakeRect(canvasObject, "Ring", {0, 0}, {0, 0}, {130, 130});
  // The ring is made of layers: a dark disc of 130, the fill over it, then a centre disc of 84
  // that covers the middle. What remains visible is a band (130 - 84) / 2 = 23 wide.
  AddImage(content, Palette::kPanelDark)->sprite = "circle";
  GameObject* fillObject = MakeStretched(content, "Fill");
  auto* fill = AddImage(fillObject, Palette::kMint);
  fill->sprite = "circle";
  fill->type = Platform::UI::Image::Type::Filled;
  fill->fillMethod = Platform::UI::Image::FillMethod::Radial360;
  fill->fillOrigin = static_cast<int>(Platform::UI::Image::Origin360::Top);
  // Starts empty, so no progress shows before the building has reported any.
  fill->SetFillAmount(0);
  GameObject* centre = MakeRect(content, "Centre", {0.5f, 0.5f}, {0, 0}, {84, 84});
  auto* centreImage = AddImage(centre, Palette::kTextLight);
  centreImage->sprite = "circle";
  GameObject* alertObject = MakeRect(content, "Alert", {0.5f, 1.0f}, {0, 10}, {170, 64});
  AddImage(alertObject, {0.85f, 0.25f, 0.25f})->sprite = "rounded";
  auto* alertText = AddText(MakeStretched(alertObject, "Text"), "", 40, Palette::kTextLight);
  auto* alert = alertObject->AddComponent<AlertUI>();
  alert->content = alertObject;
  alert->text = alertText;

  // Sits on the canvas object and not on the content, so the component stays active when the
  // content is switched off.
  auto* ring = canvasObject->AddComponent<ProcessUI>();
  ring->content = content;
  ring->progressImage = fill;
  ring->progressColor = Palette::kMint;
  ring->centerImage = centreImage;
  ring->alertUI = alert;
  ring->anchor = canvasObject;
  // Joins the ring to the building through the base class, so the same helper serves producers and
  // crafters.
  owner->processUI = ring;
  return ring;
}

void AddHouse(GameObject* root, const Color& wall, const Vector3& size) {
  AddMesh(root, "Walls", {MeshKind::Box, {0, size.y * 0.5f, 0.4f}, size, {0, 0, 0}, wall});
  AddMesh(root, "Roof", {MeshKind::Box, {0, size.y + 0.2f, 0.4f}, {size.x + 0.4f, 0.4f, size.z + 0.4f}, {0, 0, 0}, kRoof});
  AddMesh(root, "Door", {MeshKind::Box, {0, 0.55f, 0.4f - size.z * 0.5f - 0.01f}, {0.7f, 1.1f, 0.04f}, {0, 0, 0},
                         {0.25f, 0.16f, 0.10f}});
}

// A blade turning on a wall: the module's spinning obstacle, for looks.
void AddSpinningBlade(GameObject* root, const Vector3& at) {
  GameObject* hub = AddEmpty(root, "BladeHub", at);
  GameObject* blade = AddMesh(hub, "Blade", {MeshKind::Cylinder, {0, 0, 0}, {0.9f, 0.02f, 0.9f}, {90, 0, 0}, kSteel});
  auto* spin = hub->AddComponent<Obstacle>();
  spin->type = Obstacle::Type::Rotating;
  spin->rotating.angles = Obstacle::Rotating::Angles::Z;
  spin->speed = 0.6f;
  spin->model = blade;
}

void BuildSawmill(GameObject& root) {
  AddHouse(&root, kMillWall, {3.2f, 1.8f, 2.6f});
  // The front wall's face is at z = 0.4 - 1.3 = -0.9, so the blade turns 0.05 in front of it.
  AddSpinningBlade(&root, {0, 1.0f, 0.4f - 1.35f});
  auto* mill = root.AddComponent<CrafterBuilding>();
  mill->producer = ProducerNamed("Sawmill");
  mill->resourcesSpawnPoint = AddEmpty(&root, "Spawn", {1.2f, 0.6f, -1.0f});
  mill->resourcesTakePoint = AddEmpty(&root, "Take", {0, 1.0f, 0});
  auto* input = BuildPile<InputStorage>(&root, "LogRack", "sawmill.input", kInputPileAt, "SawInput", "Wood",
                                        {{3, 1}, {0.55f, 0.3f}});
  // The pile's own currency was set in BuildPile; this field of InputStorage is set to the same
  // item.
  input->consumingCurrency = CurrencyNamed("Wood");
  mill->inputStorages.emplace_back(input);
  mill->outputStorage =
      BuildPile<OutputStorage>(&root, "PlankPile", "sawmill.output", kOutputPileAt, "PlankPile", "Plank", {{2, 1}, {0.9f, 0.14f}});
  AddProgressRing(&root, mill);
}

void BuildWorkshop(GameObject& root) {
  AddHouse(&root, kWorkshopWall, {3.6f, 2.0f, 2.6f});
  auto* shop = root.AddComponent<CrafterBuilding>();
  shop->producer = ProducerNamed("Workshop");
  shop->resourcesSpawnPoint = AddEmpty(&root, "Spawn", {1.2f, 0.6f, -1.0f});
  shop->resourcesTakePoint = AddEmpty(&root, "Take", {0, 1.0f, 0});
  auto* wood = BuildPile<InputStorage>(&root, "WoodCrate", "workshop.wood", kInputPileAt, "WoodCrate", "Wood",
                                       {{3, 1}, {0.55f, 0.3f}});
  wood->consumingCurrency = CurrencyNamed("Wood");
  // The two crates stand 2.3 apart and their pads are 2.2 wide, so the pads just clear each other.
  // The triggers, with a radius of 1.3, do overlap, and a player between the crates can touch
  // both.
  auto* planks = BuildPile<InputStorage>(&root, "PlankCrate", "workshop.planks", kSecondInputPileAt, "PlankCrate", "Plank",
                                         {{1, 1}, {0.9f, 0.14f}});
  planks->consumingCurrency = CurrencyNamed("Plank");
  shop->inputStorages.emplace_back(wood);
  shop->inputStorages.emplace_back(planks);
  shop->outputStorage =
      BuildPile<OutputStorage>(&root, "ChairPile", "workshop.output", kOutputPileAt, "ChairPile", "Chair", {{3, 1}, {0.65f, 0.6f}});
  AddProgressRing(&root, shop);
}

}  // namespace

// Null when the catalogue cannot be loaded, which callers have to check.
const IdleCatalogue* Catalogue() { return Platform::ResourceStore::Current().Load<IdleCatalogue>(kCatalogueType); }

// A plain producer: it has an output pile but no inputs and no take point. The root must already
// be in place, as everything here is added relative to it.
void BuildLumberjackHut(GameObject* root) {
  AddHouse(root, kHutWall, {3.0f, 2.0f, 2.6f});
  auto* hut = root->AddComponent<ProducerBuilding>();
  hut->producer = ProducerNamed("Lumberjack");
  hut->resourcesSpawnPoint = AddEmpty(root, "Spawn", {0, 0.8f, -1.2f});
  hut->outputStorage =
      BuildPile<OutputStorage>(root, "WoodPile", "lumberjack.output", kHutPileAt, "WoodPile", "Wood", {{3, 2}, {0.55f, 0.28f}});
  AddProgressRing(root, hut);
}

// The builders capture nothing and take only the new root, so one registration serves any number
// of copies.
void RegisterTemplates(Platform::ResourceStore& store) {
  store.RegisterTemplate("IdleDemo.Item.Wood", {"Wood", [](GameObject& r) { BuildItem(r, "Wood", WoodLook); }});
  store.RegisterTemplate("IdleDemo.Item.Plank", {"Plank", [](GameObject& r) { BuildItem(r, "Plank", PlankLook); }});
  store.RegisterTemplate("IdleDemo.Item.Chair", {"Chair", [](GameObject& r) { BuildItem(r, "Chair", ChairLook); }});
  store.RegisterTemplate("IdleDemo.Building.Sawmill", {"Sawmill", BuildSawmill});
  store.RegisterTemplate("IdleDemo.Building.Workshop", {"Workshop", BuildWorkshop});
}

// The sphere is centred on the object's origin. As a trigger it reports overlaps without blocking
// the way, so the player can walk through piles, slots and coins.
void AddTrigger(GameObject* go, float radius) {
  auto* sphere = go->AddComponent<Platform::SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetIsTrigger(true);
}

}  // namespace Content::IdleDemo
