#pragma once
// Small builders for the primitive meshes the cutting line is made of.
#include <string>

#include "platform/core/math.h"
#include "platform/render/primitive_mesh.h"

namespace Platform {
class GameObject;
class MeshRenderer;
}  // namespace Platform

namespace Content::Templates {

struct MeshSpec {
  Platform::MeshKind kind = Platform::MeshKind::Box;
  Platform::Vector3 position{0, 0, 0};
  Platform::Vector3 scale{1, 1, 1};
  Platform::Vector3 euler{0, 0, 0};
  Platform::Color color = Platform::Color::White();
  Platform::Color emission{0, 0, 0, 1};
};

// A child object drawing one primitive (local placement).
Platform::GameObject* AddMesh(Platform::GameObject* parent, std::string name, const MeshSpec& part);
// A child with no components at a local position.
Platform::GameObject* AddEmpty(Platform::GameObject* parent, std::string name,
                               const Platform::Vector3& localPosition = {0, 0, 0});
// Sets the layer of an object and everything under it.
void SetLayerRecursively(Platform::GameObject* go, int layer);

}  // namespace Content::Templates
