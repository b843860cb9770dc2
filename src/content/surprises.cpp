#include "content/surprises.h"

#include "content/cutting_line.h"
#include "content/palette.h"
#include "content/templates/mesh_parts.h"
#include "cutting/ray_sender.h"
#include "offers/column_ads_object_sprites.h"
#include "offers/level_pop_up_manager.h"
#include "persistence/offline_earning_calculator.h"
#include "platform/backends/headless/world_targets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/ui/text_mesh.h"

namespace Content {

using namespace Game::Scripts::Play;
using Platform::Color;
using Platform::GameObject;
using Platform::MeshKind;
using Platform::Vector3;
using Templates::AddEmpty;
using Templates::AddMesh;

namespace {

// The sign stands just outside the first column (+x of it, the side the
// knife's stroke starts from), in front of the pipes, at the height of the
// first rows.
constexpr Vector3 kSignPosition{kGridOrigin.x + 0.14f, kGridOrigin.y + 0.08f, 0.03f};
constexpr Vector3 kSignSize{0.1f, 0.15f, 0.01f};
constexpr Color kSignFace{0.95f, 0.55f, 0.18f};
constexpr Color kBoostGlow{0.36f, 0.90f, 0.70f, 0.35f};
// The boosted column's light reaches the top row of the largest grid.
constexpr float kColumnLightHeight = kGridYInterval * (kGridStartStep + kPlatformExpansions);

Platform::UI::TextMesh* AddWorldText(GameObject* parent, const char* name, const Vector3& position, const char* text,
                                     float size, const Color& colour) {
  auto* label = AddEmpty(parent, name, position)->AddComponent<Platform::UI::TextMesh>();
  label->text = text;
  label->characterSize = size;
  label->color = colour;
  label->bold = true;
  return label;
}

// The tap target lives on its own layer: the knife and the coins never
// meet it, and the tap ray meets nothing else.
void SetUpTapLayer() {
  Platform::LayerMask::SetLayerName(kAdsTapLayer, "AdsTap");
  for (int layer = 0; layer < 32; ++layer) Platform::Physics::IgnoreLayerCollision(kAdsTapLayer, layer);
}

void BuildColumnSign(Platform::Scene& scene) {
  GameObject* root = scene.CreateGameObject("ColumnAds");
  root->transform()->SetPosition(kSignPosition);
  root->SetLayer(kAdsTapLayer);
  auto* sign = root->AddComponent<ColumnAdsObjectSprites>();
  auto* tap = root->AddComponent<Platform::BoxCollider>();
  tap->SetIsTrigger(true);
  tap->SetSize(kSignSize + Vector3(0.02f, 0.02f, 0.02f));
  sign->objectCollider = tap;

  // The board and, around it, the frame with an arrow pointing at the column.
  sign->planeObject = AddMesh(root, "Board", {MeshKind::Box, {0, 0, 0}, kSignSize, {0, 0, 0}, kSignFace,
                                              {0.30f, 0.15f, 0.02f}});
  GameObject* frame = AddEmpty(root, "Frame");
  AddMesh(frame, "Edge", {MeshKind::Box, {0, 0, -0.004f}, kSignSize + Vector3(0.012f, 0.012f, 0), {0, 0, 0},
                          Palette::kPanelDark});
  AddMesh(frame, "Arrow", {MeshKind::Box, {-kSignSize.x * 0.5f - 0.012f, 0, 0}, {0.018f, 0.018f, 0.006f},
                           {0, 0, 45}, Palette::kGold, {0.35f, 0.25f, 0.05f}});
  sign->wrapperSprite = frame;

  // What it offers: an advertisement for double pay from the first column.
  GameObject* offer = AddEmpty(root, "Offer", {0, 0, 0.008f});
  AddWorldText(offer, "Ad", {0, 0.042f, 0}, "AD", 0.03f, Palette::kPanelDark);
  AddWorldText(offer, "Double", {0, 0.0f, 0}, "x2", 0.05f, Palette::kTextLight);
  AddWorldText(offer, "Column", {0, -0.045f, 0}, "COLUMN", 0.016f, Palette::kPanelDark);
  sign->adsSpritesParent = offer;

  // While boosted: the board turns mint, the first column is lit, and the
  // seconds left count down on the board.
  GameObject* boosted = AddEmpty(root, "Boosted");
  AddMesh(boosted, "Lit", {MeshKind::Box, {0, 0, 0.006f}, kSignSize - Vector3(0.008f, 0.008f, 0.006f), {0, 0, 0},
                           Palette::kMint, {0.10f, 0.40f, 0.28f}});
  AddWorldText(boosted, "Double", {0, 0.035f, 0.01f}, "x2", 0.04f, Palette::kPanelDark);
  const Vector3 columnCentre{kGridOrigin.x - kSignPosition.x, kGridOrigin.y - kSignPosition.y + kColumnLightHeight * 0.5f -
                                                                  kGridYInterval * 0.5f,
                             kGridOrigin.z - 0.02f - kSignPosition.z};
  AddMesh(boosted, "ColumnLight", {MeshKind::Box, columnCentre, {-kGridXInterval * 0.9f, kColumnLightHeight, 0.004f},
                                   {0, 0, 0}, kBoostGlow, {0.10f, 0.35f, 0.25f}});
  boosted->SetActive(false);
  sign->boostedSprites = boosted;
  sign->timeText = AddWorldText(root, "Seconds", {0, -0.03f, 0.012f}, "", 0.04f, Palette::kPanelDark);
  sign->timeText->gameObject()->SetActive(false);

  Platform::Headless::WorldTargets::Register(kColumnAdsTarget, [](std::string_view) -> GameObject* {
    ColumnAdsObjectSprites* column = Platform::Engine::Current().FindFirst<ColumnAdsObjectSprites>();
    return column && column->IsOffered() ? column->gameObject() : nullptr;
  });
}

}  // namespace

void BuildSurprises(Platform::Scene& scene) {
  SetUpTapLayer();
  scene.CreateGameObject("LevelPopUpManager")->AddComponent<LevelPopUpManager>();
  BuildColumnSign(scene);
  auto* ray = scene.CreateGameObject("RaySender")->AddComponent<RaySender>();
  ray->mask = 1 << kAdsTapLayer;
  scene.CreateGameObject("OfflineEarningCalculator")->AddComponent<OfflineEarningCalculator>();
}

}  // namespace Content
