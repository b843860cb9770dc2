#include "content/templates/mesh_parts.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"

namespace Content::Templates {

Platform::GameObject* AddEmpty(Platform::GameObject* parent, std::string name, const Platform::Vector3& localPosition) {
  Platform::GameObject* go = parent->scene()->CreateGameObject(std::move(name), parent->transform());
  go->transform()->SetLocalPosition(localPosition);
  return go;
}

Platform::GameObject* AddMesh(Platform::GameObject* parent, std::string name, const MeshSpec& spec) {
  Platform::GameObject* go = AddEmpty(parent, std::move(name), spec.position);
  go->transform()->SetLocalScale(spec.scale);
  go->transform()->SetLocalEulerAngles(spec.euler);
  auto* renderer = go->AddComponent<Platform::MeshRenderer>();
  renderer->mesh = spec.kind;
  renderer->material.color = spec.color;
  renderer->material.emissionColor = spec.emission;
  return go;
}

void SetLayerRecursively(Platform::GameObject* go, int layer) {
  go->SetLayer(layer);
  for (Platform::Transform* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace Content::Templates
