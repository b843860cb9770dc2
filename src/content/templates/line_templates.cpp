#include "content/templates/line_templates.h"

#include <iterator>
#include <string>
#include <vector>

#include "content/coin_looks.h"
#include "content/cutting_line.h"
#include "content/palette.h"
#include "content/templates/mesh_parts.h"
#include "cutting/coin_column_controller.h"
#include "cutting/coin_face_labels.h"
#include "cutting/coin_movement.h"
#include "cutting/coin_part.h"
#include "cutting/coin_wrapper.h"
#include "cutting/cylinder_object.h"
#include "cutting/pipe_wrapper_movement.h"
#include "cutting/superior_coin.h"
#include "offers/coin_ads.h"
#include "offers/coin_ads_area.h"
#include "platform/core/game_object.h"
#include "platform/core/speed_up.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text_mesh.h"

namespace Content::Templates {

using namespace Game::Scripts::Play;
using Platform::Color;
using Platform::GameObject;
using Platform::MeshKind;
using Platform::Vector3;

namespace {

// Discs are cylinders turned to face the knife (+z).
constexpr Vector3 kFacingZ{90, 0, 0};
constexpr float kLabelSize = 0.026f;
// However far the camera stands back, a face label is at least 11 pixels
// of a 960-pixel-high screen, and fits the disc (condensed if need be).
constexpr float kLabelMinScreenHeight = 11.0f / 960.0f;
constexpr float kLabelMaxWidth = kCoinDiameter * 0.92f;

Platform::UI::TextMesh* AddLabel(GameObject* parent, std::string text, const Color& color) {
  GameObject* go = AddEmpty(parent, "Label", {0, 0, kCoinThickness * 0.5f + 0.002f});
  auto* label = go->AddComponent<Platform::UI::TextMesh>();
  label->text = std::move(text);
  label->color = color;
  label->characterSize = kLabelSize;
  label->minScreenHeight = kLabelMinScreenHeight;
  label->maxWidth = kLabelMaxWidth;
  label->bold = true;
  return label;
}

GameObject* AddDisc(GameObject* parent, const Color& face, const Color& glow) {
  MeshSpec disc;
  disc.kind = MeshKind::Cylinder;
  disc.scale = {kCoinDiameter, kCoinThickness * 0.5f, kCoinDiameter};
  disc.euler = kFacingZ;
  disc.color = face;
  disc.emission = glow;
  GameObject* go = AddMesh(parent, "Disc", disc);
  // The faint emission keeps the lit face as bright as its shop icon; a
  // halo round every coin of a full grid would cost more than the rest of
  // the frame.
  go->GetComponent<Platform::MeshRenderer>()->material.glowScale = 0;
  return go;
}

Platform::Collider* AddCutPoint(GameObject& root, CoinWrapper* coin, const char* name, float y) {
  GameObject* part = AddEmpty(&root, name, {0, y, 0});
  auto* collider = part->AddComponent<Platform::BoxCollider>();
  collider->SetIsTrigger(true);
  collider->SetSize({kCoinDiameter, kCoinDiameter * 0.5f, kCoinThickness});
  part->AddComponent<CoinPart>()->coinWrapper = coin;
  return collider;
}

void AddLevelLooks(GameObject& root, CoinWrapper* coin) {
  for (int level = 0; level < CoinLooks::kLevelCount; ++level) {
    const CoinLooks::CoinLook& look = CoinLooks::LevelLook(level);
    GameObject* holder = AddEmpty(&root, "Level" + std::to_string(level));
    AddDisc(holder, look.face, look.glow);
    AddLabel(holder, std::string(look.label), look.text);
    holder->SetActive(false);
    coin->coinObjectList.push_back(holder);
  }
}

// A superior coin is larger than the others, nearly filling its slot, so it
// reads as the strong one at a glance; cracks open on its face as it takes
// cuts.
constexpr float kSuperiorScale = 1.2f;

void AddCracks(GameObject* holder, SuperiorCoin* superior) {
  struct Crack {
    float x, y, length, angle;
  };
  constexpr Crack kCracks[] = {{0.012f, 0.018f, 0.034f, 35}, {-0.016f, -0.010f, 0.030f, -50},
                               {0.006f, -0.022f, 0.026f, 80}, {-0.010f, 0.016f, 0.024f, -15},
                               {0.020f, -0.004f, 0.022f, 120}};
  for (size_t i = 0; i < std::size(kCracks); ++i) {
    const Crack& c = kCracks[i];
    MeshSpec mark;
    mark.kind = MeshKind::Box;
    mark.position = {c.x, c.y, kCoinThickness * 0.5f + 0.0015f};
    mark.scale = {c.length, 0.0025f, 0.001f};
    mark.euler = {0, 0, c.angle};
    mark.color = {0.22f, 0.10f, 0.35f};
    GameObject* crack = AddMesh(holder, "Crack" + std::to_string(i), mark);
    crack->SetActive(false);
    superior->crackMarks.push_back(crack);
  }
}

void AddSuperiorLook(GameObject& root, CoinWrapper* coin) {
  const CoinLooks::CoinLook& look = CoinLooks::SuperiorLook();
  GameObject* holder = AddEmpty(&root, "Superior");
  holder->transform()->SetLocalScale(Vector3(kSuperiorScale, kSuperiorScale, 1));
  auto* trigger = holder->AddComponent<Platform::BoxCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetSize({kCoinDiameter, kCoinDiameter, kCoinThickness});
  AddDisc(holder, look.face, look.glow);
  // A gold rim tells it from the plain coins even before it is cut.
  MeshSpec rim;
  rim.kind = MeshKind::Cylinder;
  rim.scale = {kCoinDiameter * 1.08f, kCoinThickness * 0.4f, kCoinDiameter * 1.08f};
  rim.euler = kFacingZ;
  rim.color = Palette::kGold;
  rim.emission = {0.35f, 0.25f, 0.05f};
  AddMesh(holder, "Rim", rim);
  MeshSpec sparkle;
  sparkle.kind = MeshKind::Sphere;
  sparkle.scale = Vector3(kCoinDiameter * 1.4f);
  sparkle.color = {1, 1, 1, 0.35f};
  sparkle.emission = {0.6f, 0.4f, 1.0f};
  GameObject* particle = AddMesh(holder, "Sparkle", sparkle);
  auto* superior = holder->AddComponent<SuperiorCoin>();
  superior->particleObject = particle;
  superior->coin = coin;
  AddCracks(holder, superior);
  coin->damageText = AddLabel(holder, "", look.text);
  coin->superiorCoin = holder;
  holder->SetActive(false);
}

// The advertisement overlay: a yellow cover over the face with "AD" and a
// bar of the seconds left, and the tap target, on its own layer so the
// knife never meets it and the tap ray meets nothing else.
void AddAdsOverlay(GameObject& root, CoinWrapper* coin, Platform::Collider* top, Platform::Collider* bottom) {
  auto* ads = root.AddComponent<CoinAds>();
  ads->coinWrapper = coin;
  ads->cutPoints = {top, bottom};
  coin->coinAds = ads;

  GameObject* overlay = AddEmpty(&root, "AdsOverlay", {0, 0, kCoinThickness * 0.5f + 0.004f});
  MeshSpec cover;
  cover.kind = MeshKind::Cylinder;
  cover.scale = {kCoinDiameter * 1.06f, 0.003f, kCoinDiameter * 1.06f};
  cover.euler = kFacingZ;
  cover.color = Palette::kAdsYellow;
  cover.emission = {0.45f, 0.36f, 0.05f};
  AddMesh(overlay, "Cover", cover);
  GameObject* labelHolder = AddEmpty(overlay, "Text", {0, 0.006f, 0});
  auto* label = AddEmpty(labelHolder, "Label", {0, 0, 0.003f})->AddComponent<Platform::UI::TextMesh>();
  label->text = "AD";
  label->color = Palette::kPanelDark;
  label->characterSize = kLabelSize * 1.2f;
  label->bold = true;
  // The bar: a dark track and the fill, a unit box inside the track's scale.
  GameObject* track = AddEmpty(overlay, "FillTrack", {0, -kCoinDiameter * 0.26f, 0.003f});
  track->transform()->SetLocalScale({kCoinDiameter * 0.7f, 0.008f, 0.002f});
  AddMesh(track, "Track", {MeshKind::Box, {0, 0, -0.2f}, {1.04f, 1.4f, 1}, {0, 0, 0}, Palette::kPanelDark});
  ads->fillImage = AddMesh(track, "Fill", {MeshKind::Box, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, Palette::kButtonGreen,
                                           {0.1f, 0.3f, 0.12f}});
  overlay->SetActive(false);
  ads->adsItems = overlay;
}

void AddAdsTapTarget(GameObject& root, CoinAds* ads) {
  GameObject* tap = AddEmpty(&root, "AdsTap", {0, 0, kCoinThickness});
  auto* collider = tap->AddComponent<Platform::BoxCollider>();
  collider->SetIsTrigger(true);
  collider->SetSize({kCoinDiameter, kCoinDiameter, 0.01f});
  collider->SetEnabled(false);
  tap->AddComponent<CoinAdsArea>()->coinAds = ads;
  ads->adsCollider = collider;
  SetLayerRecursively(tap, kAdsTapLayer);
}

// The glow a coin shows on its way down the collector's chute. It has no
// trail: the tube hides the coin, and a trail would draw over the tube.
void AddDownGlow(GameObject& root, CoinWrapper* coin) {
  MeshSpec glow;
  glow.kind = MeshKind::Sphere;
  glow.scale = Vector3(kCoinDiameter * 0.5f);
  glow.color = Palette::kGold;
  glow.emission = {0.5f, 0.4f, 0.1f};
  GameObject* down = AddMesh(&root, "Down", glow);
  down->SetActive(false);
  coin->downObject = down;
}

void BuildCoin(GameObject& root) {
  auto* coin = root.AddComponent<CoinWrapper>();
  coin->coinColumn = root.AddComponent<CoinColumnController>();
  coin->coinMovement = root.AddComponent<CoinMovement>();
  coin->valueList.assign(CoinLooks::kValueList.begin(), CoinLooks::kValueList.end());
  // The solid body it lies on the rope with once it has dropped.
  root.AddComponent<Platform::BoxCollider>()->SetSize({kCoinDiameter, kCoinDiameter, kCoinThickness});
  Platform::Collider* top = AddCutPoint(root, coin, "CutTop", kCoinDiameter * 0.25f);
  Platform::Collider* bottom = AddCutPoint(root, coin, "CutBottom", -kCoinDiameter * 0.25f);
  AddLevelLooks(root, coin);
  AddSuperiorLook(root, coin);
  AddAdsOverlay(root, coin, top, bottom);
  AddDownGlow(root, coin);
  auto* faces = root.AddComponent<CoinFaceLabels>();
  faces->coin = coin;
  std::vector<Platform::UI::TextMesh*> labels;
  root.GetComponentsInChildren<Platform::UI::TextMesh>(labels, true);
  for (auto* label : labels) faces->labels.push_back(label);
  SetLayerRecursively(&root, kCoinLayer);
  AddAdsTapTarget(root, coin->coinAds.get());
}

// A kept coin taken again: what its components changed in play goes back
// to what BuildCoin gave them (the engine restores objects and flags).
void ResetCoin(GameObject& root) {
  auto* coin = root.GetComponent<CoinWrapper>();
  if (!coin) return;
  coin->ResetState();
  if (CoinColumnController* column = coin->coinColumn.get()) column->isFirstColumn = false;
  if (CoinMovement* movement = coin->coinMovement.get()) movement->ResetState();
  if (Platform::UI::TextMesh* damage = coin->damageText.get()) damage->text.clear();
  if (GameObject* superior = coin->superiorCoin.get())
    if (auto* sparkle = superior->GetComponent<SuperiorCoin>()) sparkle->ResetState();
  if (CoinAds* ads = coin->coinAds.get()) {
    ads->ResetState();
    for (auto& point : ads->cutPoints)
      if (point)
        if (auto* part = point->GetComponent<CoinPart>()) part->ResetState();
  }
  if (auto* faces = root.GetComponent<CoinFaceLabels>()) faces->ResetState();
}

Platform::SpeedUp kCoinPool{"coin-pool", "coins taken down or merged are kept and taken again, not built anew"};
// A spark still on its coin when the coin goes is destroyed with it, and the
// effects pool builds another: that one is kept too.
Platform::SpeedUp kHitPool{"hit-pool", "cut sparks destroyed with their coin are kept and taken again, not built anew"};

void BuildPipe(GameObject& root) {
  // The tube ends just behind the front coin, so only that coin shows.
  MeshSpec tube;
  tube.kind = MeshKind::Cylinder;
  tube.position = {0, 0, 0.0425f};
  tube.scale = {0.092f, 0.0425f, 0.092f};
  tube.euler = kFacingZ;
  tube.color = {0.30f, 0.36f, 0.42f};
  AddMesh(&root, "Tube", tube);
  GameObject* body = AddEmpty(&root, "PipeBody");
  body->AddComponent<PipeWrapperMovement>()->coinWrapperItem = CoinTemplate();
}

void BuildSocket(GameObject& root) {
  MeshSpec base;
  base.kind = MeshKind::Cylinder;
  base.position = {0, 0, -0.01f};
  base.scale = {0.098f, 0.01f, 0.098f};
  base.euler = kFacingZ;
  base.color = {0.18f, 0.24f, 0.30f};
  AddMesh(&root, "Base", base);
  MeshSpec glow = base;
  glow.position = {0, 0, 0.002f};
  glow.scale = {0.104f, 0.004f, 0.104f};
  glow.color = {Palette::kMint.r, Palette::kMint.g, Palette::kMint.b, 0.8f};
  glow.emission = {0.25f, 0.75f, 0.55f};
  GameObject* particle = AddMesh(&root, "Glow", glow);
  auto* socket = root.AddComponent<CylinderObject>();
  socket->particleObject = particle;
}

void BuildHitEffect(GameObject& root) {
  // The pool keeps its copies at scale 0.2; the spark is sized for that.
  root.transform()->SetLocalScale(Vector3(0.2f));
  MeshSpec spark;
  spark.kind = MeshKind::Sphere;
  spark.scale = Vector3(0.15f);
  spark.color = {1, 0.95f, 0.7f, 0.9f};
  spark.emission = {0.9f, 0.7f, 0.2f};
  AddMesh(&root, "Spark", spark);
}

}  // namespace

Platform::Template CoinTemplate() {
  Platform::Template coin{"Coin", BuildCoin, nullptr};
  if (kCoinPool.on()) coin.reset = ResetCoin;
  return coin;
}
Platform::Template PipeTemplate() { return {"Pipe", BuildPipe}; }
Platform::Template SocketTemplate() { return {"Socket", BuildSocket}; }
Platform::Template HitEffectTemplate() {
  Platform::Template hit{"hit", BuildHitEffect, nullptr};
  // A spark has nothing of its own to put back; the engine restores the rest.
  if (kHitPool.on()) hit.reset = [](GameObject&) {};
  return hit;
}

}  // namespace Content::Templates
