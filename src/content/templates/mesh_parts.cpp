/*
 * Builds the child objects that templates are made of: AddMesh gets its placed object from
 * AddEmpty, then scales, turns and colours it.
 */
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

Platform::GameObject* AddMesh(Platform::GameObject* parent, std::string name, const MeshSpec& part) {
  Platform::GameObject* go = AddEmpty(parent, std::move(name), part.position);
  go->transform()->SetLocalScale(part.scale);
  go->transform()->SetLocalEulerAngles(part.euler);
  auto* renderer = go->AddComponent<Platform::MeshRenderer>();
  renderer->mesh = part.kind;
  renderer->material.color = part.color;
  renderer->material.emissionColor = part.emission;
  return go;
}

// Reaches only the children present at the time of the call. BuildCoin depends on this: it adds
// the tap target after setting the coin's layer, so the target keeps its own.
void SetLayerRecursively(Platform::GameObject* go, int layer) {
  go->SetLayer(layer);
  for (Platform::Transform* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace Content::Templates
