#include "content/cutting_line.h"

#include <string>

#include "content/camera_framing.h"
#include "content/palette.h"
#include "content/templates/line_templates.h"
#include "content/templates/mesh_parts.h"
#include "cutting/coin_down_taker.h"
#include "cutting/coin_part.h"
#include "cutting/cylinder_setter.h"
#include "cutting/death_rope.h"
#include "cutting/grounded_mesh.h"
#include "cutting/knife_mesh.h"
#include "cutting/knife_movement.h"
#include "cutting/negative_knife.h"
#include "cutting/pipe_rig_control.h"
#include "cutting/pipe_spawner.h"
#include "cutting/platform_fit.h"
#include "cutting/platform_blend_shape_controller.h"
#include "cutting/rope_controller.h"
#include "cutting/rope_counter.h"
#include "cutting/tail_animator.h"
#include "framework/pool/pool_manager.h"
#include "levels/game_settings.h"
#include "platform/backends/headless/world_targets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/blend_shape_mesh.h"
#include "platform/render/camera.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/text_mesh.h"

namespace Content {

using namespace Game::Scripts::Play;
using Platform::Color;
using Platform::GameObject;
using Platform::MeshKind;
using Platform::Vector3;
using Templates::AddEmpty;
using Templates::AddMesh;
using Templates::MeshSpec;

namespace {

constexpr int kMaxColumns = kGridStartStep + kPlatformExpansions;
// The x the line spans at its largest, with a margin past the last column.
constexpr float kLineNearX = kGridOrigin.x - kGridXInterval * 0.5f;
constexpr float kLineFarX = kGridOrigin.x + kGridXInterval * (kMaxColumns - 0.5f);
constexpr float kLineCentreX = (kLineNearX + kLineFarX) * 0.5f;
constexpr float kLineLength = kLineNearX - kLineFarX;

constexpr float kRopeDepth = 0.12f;
constexpr float kCollectorHeight = -0.35f;
constexpr float kChuteDepth = 1.6f;  // how far the chute's tube runs down, out of the frame

constexpr Color kSteel{0.80f, 0.84f, 0.88f};
constexpr Color kRopeColour{0.93f, 0.74f, 0.45f};

float DownPoint() {
  const auto* settings = TovmarGame::Settings::GameSettings::Current();
  return settings ? settings->downPoint : 0.4f;
}

// The chute stands at the near edge of the rope area: a taken coin is still
// held inside that area (it stays paid-for), so a chute outside it would
// leave its coins hanging at the edge and falling behind the buttons.
float ChuteX() {
  const auto* settings = TovmarGame::Settings::GameSettings::Current();
  return settings ? settings->clampPosesMax.x : kLineNearX;
}

GameObject* MakeRoot(Platform::Scene& scene, const char* name, const Vector3& position) {
  GameObject* go = scene.CreateGameObject(name);
  go->transform()->SetPosition(position);
  return go;
}

Platform::BoxCollider* AddBox(GameObject* go, const Vector3& size, bool trigger) {
  auto* box = go->AddComponent<Platform::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return box;
}

void AddKinematicBody(GameObject* go) { go->AddComponent<Platform::Rigidbody>()->SetIsKinematic(true); }

void SetUpPhysics() {
  // A cut coin must never be cut again, nor fall onto coins still queued.
  Platform::Physics::IgnoreLayerCollision(kBladeLayer, kDroppedLayer);
  Platform::Physics::IgnoreLayerCollision(kCoinLayer, kDroppedLayer);
  // Dropped coins pass through each other and only care about the rope and
  // the collector: without this, a full rope is mostly coin-against-coin
  // trigger tests.
  Platform::Physics::IgnoreLayerCollision(kDroppedLayer, kDroppedLayer);
}

Platform::TrailRenderer* AddBladeTrail(GameObject* blade, const char* name, float x) {
  GameObject* go = AddEmpty(blade, name, {x, 0, 0});
  auto* trail = go->AddComponent<Platform::TrailRenderer>();
  trail->time = 0;
  trail->startWidth = 0.03f;
  trail->startColor = {0.75f, 0.95f, 1.0f, 0.8f};
  trail->endColor = {0.75f, 0.95f, 1.0f, 0};
  return trail;
}

KnifeMovement* BuildKnife(Platform::Scene& scene, GameObject*& peakOut) {
  GameObject* peak = MakeRoot(scene, "KnifePeak", {kLineCentreX, kKnifePeakHeight, 0});
  // The height mark on the platform's post shows where the stroke turns.
  AddMesh(peak, "Mark", {MeshKind::Box, {kLineNearX + 0.04f - kLineCentreX, 0, -0.12f}, {0.05f, 0.012f, 0.02f}, {0, 0, 0},
                         Palette::kMint, {0.2f, 0.6f, 0.45f}});
  GameObject* knifeObject = MakeRoot(scene, "Knife", {kLineCentreX, DownPoint(), 0});
  knifeObject->SetLayer(kBladeLayer);
  // Thick enough that even a boosted, upgraded stroke cannot step over a cut point.
  AddBox(knifeObject, {kLineLength, 0.04f, 0.04f}, true);
  AddKinematicBody(knifeObject);
  auto* knife = knifeObject->AddComponent<KnifeMovement>();
  knife->peakPoint = peak;
  knife->isUp = true;
  GameObject* blade = AddMesh(knifeObject, "Blade",
                              {MeshKind::Box, {0, 0, 0}, {kLineLength, 0.012f, 0.05f}, {0, 0, 0}, kSteel,
                               {0.08f, 0.1f, 0.12f}});
  blade->AddComponent<KnifeMesh>();
  knife->trailsParent.push_back(AddBladeTrail(knifeObject, "TrailNear", kLineLength * 0.5f));
  knife->trailsParent.push_back(AddBladeTrail(knifeObject, "TrailFar", -kLineLength * 0.5f));
  peakOut = peak;
  return knife;
}

void BuildCloneKnife(Platform::Scene& scene, KnifeMovement* knife, GameObject* peak) {
  GameObject* root = MakeRoot(scene, "NegativeKnife", {kLineCentreX, kKnifePeakHeight, 0});
  GameObject* clone = AddMesh(root, "CloneBlade",
                              {MeshKind::Box, {0, 0, 0}, {kLineLength, 0.012f, 0.05f}, {0, 0, 0},
                               {0.95f, 0.45f, 0.40f}, {0.3f, 0.08f, 0.05f}});
  clone->SetTag(kKnifeTag);
  clone->SetLayer(kBladeLayer);
  // The collider is the blade's own size in the clone's scaled space.
  AddBox(clone, {1, 0.04f / 0.012f, 0.04f / 0.05f}, true);
  AddKinematicBody(clone);
  auto* negative = root->AddComponent<NegativeKnife>();
  negative->knifeTransform = knife->gameObject();
  negative->peakPoint = peak;
  negative->cloneMesh = clone;
}

// The rope of platform size k (3 + k columns): control points along x at
// height 0, two solid pieces coins lie on, and the far knot.
RopeItem BuildRope(GameObject* parent, int k) {
  const int columns = kGridStartStep + k;
  const float nearX = kLineNearX;
  const float farX = kGridOrigin.x + kGridXInterval * (static_cast<float>(columns) - 0.5f);
  RopeItem rope;
  GameObject* root = AddEmpty(parent, "Rope" + std::to_string(k));
  rope.parentItem = root;
  const int points = columns * 2 + 1;
  const float spacing = (nearX - farX) / static_cast<float>(points - 1);
  for (int p = 0; p < points; ++p) {
    const float x = nearX - spacing * static_cast<float>(p);
    GameObject* point = AddMesh(root, "Point" + std::to_string(p),
                                {MeshKind::Box, {x, 0, 0}, {spacing * 1.05f, 0.024f, 0.024f}, {0, 0, 0}, kRopeColour});
    rope.allRopePoints.push_back(point);
    if (p > 0 && p < points - 1) rope.midPointsList.push_back(point);
  }
  rope.knotTwoSecondary = AddMesh(root, "Knot", {MeshKind::Sphere, {farX, 0, 0}, Vector3(0.045f), {0, 0, 0},
                                                 {0.80f, 0.60f, 0.34f}});
  const float half = (nearX - farX) * 0.5f;
  for (int side = 0; side < 2; ++side) {
    const float x = nearX - half * (static_cast<float>(side) + 0.5f);
    GameObject* piece = AddEmpty(root, side == 0 ? "PieceNear" : "PieceFar", {x, 0, 0});
    AddBox(piece, {half, 0.02f, kRopeDepth}, false);
    auto* body = piece->AddComponent<Platform::Rigidbody>();
    body->SetIsKinematic(true);
    GameObject* mesh =
        AddMesh(piece, "Mesh", {MeshKind::Box, {0, 0, 0}, {half, 0.024f, 0.024f}, {0, 0, 0}, kRopeColour});
    auto* death = piece->AddComponent<DeathRope>();
    death->rigidBody = body;
    death->skinnedMesh = mesh->GetComponent<Platform::MeshRenderer>();
    death->tailAnimator = mesh->AddComponent<TailAnimator>();
    rope.deathRopeMesh.push_back(death);
  }
  return rope;
}

Platform::UI::TextMesh* AddWorldLabel(GameObject* parent, const char* name, const Color& colour, float size,
                                      float minPixelsOf960) {
  auto* label = AddEmpty(parent, name)->AddComponent<Platform::UI::TextMesh>();
  label->color = colour;
  label->characterSize = size;
  label->minScreenHeight = minPixelsOf960 / 960.0f;
  label->bold = true;
  return label;
}

// The rope's count toward its cut under its middle, the "+value" of paid
// coins over it and the cut's payoff.
void AddRopeCounter(GameObject* root, RopeController* rope) {
  constexpr int kPopups = 6;
  auto* counter = root->AddComponent<RopeCounter>();
  counter->rope = rope;
  counter->counter = AddWorldLabel(root, "RopeCount", Palette::kTextLight, 0.05f, 17);
  counter->payoff = AddWorldLabel(root, "RopePayoff", Palette::kGold, 0.07f, 26);
  for (int i = 0; i < kPopups; ++i)
    counter->popups.emplace_back(AddWorldLabel(root, "RopePaid", Palette::kGold, 0.04f, 14));
}

RopeController* BuildRopes(Platform::Scene& scene) {
  GameObject* root = MakeRoot(scene, "Rope", {0, 0, 0});
  // The landing volume: a coin entering it has landed.
  GameObject* area = AddEmpty(root, "LandingArea", {kLineCentreX, 0.06f, 0});
  AddBox(area, {kLineLength, 0.12f, kRopeDepth + 0.06f}, true);
  auto* rope = area->AddComponent<RopeController>();
  // The largest rope holds 150 coins before it is cut: a small sag per coin
  // keeps it in sight of the coins lying on it.
  rope->moveAmount = 0.001f;
  for (int k = 0; k < kPlatformSizes; ++k) rope->ropesList.push_back(BuildRope(root, k));
  AddRopeCounter(root, rope);
  return rope;
}

PipeRigControl* BuildChute(Platform::Scene& scene) {
  GameObject* root = MakeRoot(scene, "Chute", {ChuteX(), kCollectorHeight, 0});
  auto* chute = root->AddComponent<PipeRigControl>();
  chute->scaleFactor = 1.3f;
  // Only the chute's mouth shows above the buttons; its tube runs on down
  // out of the frame and hides the coins that drop through it.
  AddMesh(root, "Tube", {MeshKind::Cylinder, {0, -kChuteDepth * 0.5f, 0}, {0.11f, kChuteDepth * 0.5f, 0.11f}, {0, 0, 0},
                         {0.16f, 0.40f, 0.34f}});
  for (int s = 0; s < 2; ++s) {
    GameObject* segment =
        AddEmpty(root, "Segment" + std::to_string(s), {0, 0.06f - 0.06f * static_cast<float>(s), 0});
    AddMesh(segment, "Ring", {MeshKind::Cylinder, {0, 0, 0}, {0.12f, 0.025f, 0.12f}, {0, 0, 0},
                              Palette::kMint, {0.04f, 0.16f, 0.12f}});
    chute->rigList.push_back(segment);
  }
  return chute;
}

void BuildCollector(Platform::Scene& scene, PipeRigControl* chute) {
  GameObject* root = MakeRoot(scene, "Collector", {kLineCentreX, kCollectorHeight, 0});
  AddBox(root, {kLineLength + 0.2f, 0.2f, 0.4f}, true);
  auto* taker = root->AddComponent<CoinDownTaker>();
  // The path runs behind the chute's axis, so the tube is always nearer the
  // camera than the coins (and the glow trails) falling down it.
  const float chuteX = ChuteX();
  constexpr float kInsideTubeZ = -0.04f;
  taker->coinMoveTransform = MakeRoot(scene, "CollectorWaypoint1", {chuteX, kCollectorHeight + 0.05f, kInsideTubeZ});
  taker->coinMoveRotationVector = {0, 0, 90};
  taker->coinMoveSecondTransform = MakeRoot(scene, "CollectorWaypoint2", {chuteX, kCollectorHeight - 0.3f, kInsideTubeZ});
  taker->coinSecondRotationVector = {90, 0, 90};
  taker->pipeRigControl = chute;
  // A tray under the rope that reads as the collector's mouth.
  AddMesh(root, "Tray", {MeshKind::Box, {0, 0.07f, -0.02f}, {kLineLength + 0.2f, 0.025f, 0.12f}, {0, 0, 0},
                         Palette::kFloor});
}

GameObject* BuildGrid(Platform::Scene& scene, PipeSpawner*& spawnerOut) {
  GameObject* grid = MakeRoot(scene, kMergeGridName, kGridOrigin);
  spawnerOut = grid->AddComponent<PipeSpawner>();
  spawnerOut->spawnPrefab = Templates::PipeTemplate();
  return grid;
}

// The back panel and rim of each platform size; the setter shows the current one.
void AddSizeDecorations(GameObject* root, CylinderSetter* setter) {
  for (int k = 0; k < kPlatformSizes; ++k) {
    const float n = static_cast<float>(kGridStartStep + k);
    const float width = -kGridXInterval * n + 0.04f;
    const float height = kGridYInterval * n + 0.04f;
    const Vector3 centre{kGridOrigin.x + kGridXInterval * (n - 1) * 0.5f,
                         kGridOrigin.y + kGridYInterval * (n - 1) * 0.5f, kGridOrigin.z - 0.03f};
    GameObject* panel = AddMesh(root, "Panel" + std::to_string(k),
                                {MeshKind::Box, centre, {width, height, 0.02f}, {0, 0, 0}, Palette::kGridPanel});
    GameObject* rim = AddMesh(root, "Rim" + std::to_string(k),
                              {MeshKind::Box, centre + Vector3(0, -height * 0.5f, 0.02f), {width, 0.015f, 0.06f},
                               {0, 0, 0}, Palette::kMint, {0.05f, 0.18f, 0.13f}});
    panel->SetActive(false);
    rim->SetActive(false);
    setter->trailItem.push_back(panel);
    setter->cloneTrailItem.push_back(rim);
  }
}

CylinderSetter* BuildPlatform(Platform::Scene& scene, GameObject* peak) {
  GameObject* root = MakeRoot(scene, "CylinderSetter", {0, 0, 0});
  auto* setter = root->AddComponent<CylinderSetter>();
  setter->cylinder = Templates::SocketTemplate();
  GameObject* decorations = MakeRoot(scene, "PlatformDecorations", {0, 0, 0});
  AddSizeDecorations(decorations, setter);

  // The post beside the first column grows a row's height per expansion.
  GameObject* platform = MakeRoot(scene, "Platform", {kLineNearX + 0.04f, 0.4f, -0.13f});
  GameObject* post = AddEmpty(platform, "Post");
  constexpr float kPostHeight = 0.8f;
  post->transform()->SetLocalScale({0.05f, kPostHeight, 0.05f});
  auto* mesh = post->AddComponent<Platform::BlendShapeMesh>();
  mesh->mesh = MeshKind::Box;
  mesh->material.color = {0.22f, 0.30f, 0.36f};
  // Weight 13 (one expansion) lifts its top by one row, kGridYInterval; its
  // foot stays on the rope's line, clear of the buttons.
  const float stretchAt100 = kGridYInterval / kPostHeight / (PlatformBlendShapeController::kBlendPerExpansion / 100.0f);
  mesh->AddBlendShape("Grow", {0, stretchAt100, 0});
  post->AddComponent<GroundedMesh>();
  auto* growth = platform->AddComponent<PlatformBlendShapeController>();
  growth->peekPoint = peak;
  growth->perUpperAmount = kGridYInterval;
  growth->skinnedMeshRendererList.push_back(mesh);
  return setter;
}

void AddHitPool(Platform::Scene& scene) {
  PoolManager* pools = scene.FindFirst<PoolManager>(true);
  if (!pools) pools = scene.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
  PoolItem hit;
  hit.name = "hit";
  hit.prefab = Templates::HitEffectTemplate();
  hit.amount = 12;
  pools->poolItems.push_back(std::move(hit));
}

void AddCameraIfNone(Platform::Scene& scene) {
  if (scene.FindFirst<Platform::Camera>(true)) return;
  // The framing places it for the platform size and steps it back as it grows.
  GameObject* go = MakeRoot(scene, "CuttingCamera", {-0.2f, 0.25f, 1.8f});
  go->SetTag("MainCamera");
  go->transform()->SetEulerAngles({0, 180, 0});
  auto* camera = go->AddComponent<Platform::Camera>();
  camera->backgroundColor = Palette::kBackdrop;
  camera->nearClipPlane = 0.05f;
  go->AddComponent<CameraFraming>();
}

void RegisterTapTargets() {
  Platform::Headless::WorldTargets::Register(kCoinAdsTarget, [](std::string_view) -> GameObject* {
    auto* spawner = Platform::Engine::Current().FindFirst<PipeSpawner>();
    return spawner ? spawner->FirstAdsCoin() : nullptr;
  });
}

}  // namespace

Vector3 SlotPosition(int n, int step) {
  const int i = n / step;
  const int j = n % step;
  return kGridOrigin + Vector3(kGridXInterval * static_cast<float>(i), kGridYInterval * static_cast<float>(j), 0);
}

CuttingLine BuildCuttingLine(Platform::Scene& scene) {
  SetUpPhysics();
  CuttingLine line;
  GameObject* peak = nullptr;
  line.knife = BuildKnife(scene, peak);
  BuildCloneKnife(scene, line.knife, peak);
  line.grid = BuildGrid(scene, line.spawner);
  line.cylinders = BuildPlatform(scene, peak);
  line.rope = BuildRopes(scene);
  BuildCollector(scene, BuildChute(scene));
  auto* fit = line.knife->gameObject()->AddComponent<PlatformFit>();
  fit->rope = line.rope;
  if (auto* blade = line.knife->GetComponentInChildren<KnifeMesh>()) fit->fitted.push_back({blade->gameObject(), 0.03f});
  if (GameObject* tray = scene.FindByName("Tray", true)) fit->fitted.push_back({tray, 0.1f});
  AddHitPool(scene);
  AddCameraIfNone(scene);
  RegisterTapTargets();
  return line;
}

}  // namespace Content
