#include "content/templates/line_templates.h"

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
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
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

void AddCutPoint(GameObject& root, CoinWrapper* coin, const char* name, float y) {
  GameObject* part = AddEmpty(&root, name, {0, y, 0});
  auto* collider = part->AddComponent<Platform::BoxCollider>();
  collider->SetIsTrigger(true);
  collider->SetSize({kCoinDiameter, kCoinDiameter * 0.5f, kCoinThickness});
  part->AddComponent<CoinPart>()->coinWrapper = coin;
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

void AddSuperiorLook(GameObject& root, CoinWrapper* coin) {
  const CoinLooks::CoinLook& look = CoinLooks::SuperiorLook();
  GameObject* holder = AddEmpty(&root, "Superior");
  auto* trigger = holder->AddComponent<Platform::BoxCollider>();
  trigger->SetIsTrigger(true);
  trigger->SetSize({kCoinDiameter, kCoinDiameter, kCoinThickness});
  AddDisc(holder, look.face, look.glow);
  MeshSpec sparkle;
  sparkle.kind = MeshKind::Sphere;
  sparkle.scale = Vector3(kCoinDiameter * 1.4f);
  sparkle.color = {1, 1, 1, 0.35f};
  sparkle.emission = {0.6f, 0.4f, 1.0f};
  GameObject* particle = AddMesh(holder, "Sparkle", sparkle);
  auto* superior = holder->AddComponent<SuperiorCoin>();
  superior->particleObject = particle;
  coin->damageText = AddLabel(holder, "", look.text);
  coin->superiorCoin = holder;
  holder->SetActive(false);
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
  AddCutPoint(root, coin, "CutTop", kCoinDiameter * 0.25f);
  AddCutPoint(root, coin, "CutBottom", -kCoinDiameter * 0.25f);
  AddLevelLooks(root, coin);
  AddSuperiorLook(root, coin);
  AddDownGlow(root, coin);
  auto* faces = root.AddComponent<CoinFaceLabels>();
  faces->coin = coin;
  std::vector<Platform::UI::TextMesh*> labels;
  root.GetComponentsInChildren<Platform::UI::TextMesh>(labels, true);
  for (auto* label : labels) faces->labels.push_back(label);
  SetLayerRecursively(&root, kCoinLayer);
}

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

Platform::Template CoinTemplate() { return {"Coin", BuildCoin}; }
Platform::Template PipeTemplate() { return {"Pipe", BuildPipe}; }
Platform::Template SocketTemplate() { return {"Socket", BuildSocket}; }
Platform::Template HitEffectTemplate() { return {"hit", BuildHitEffect}; }

}  // namespace Content::Templates
