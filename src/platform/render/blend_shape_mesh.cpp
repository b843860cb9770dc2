/*
 * Sums weighted axis stretches into one scale for the mesh; shapes are only appended, so an index
 * once returned stays valid.
 */
#include "platform/render/blend_shape_mesh.h"

#include <algorithm>

#include "platform/core/log.h"

namespace Platform {

int BlendShapeMesh::AddBlendShape(std::string name, const Vector3& axisScale) {
  shapes_.push_back({std::move(name), axisScale, 0});
  return static_cast<int>(shapes_.size()) - 1;
}

int BlendShapeMesh::GetBlendShapeIndex(std::string_view name) const {
  // Of shapes with the same name, the first added is found.
  for (size_t i = 0; i < shapes_.size(); ++i)
    if (shapes_[i].name == name) return static_cast<int>(i);
  return -1;
}

void BlendShapeMesh::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= blendShapeCount()) {
    Log::Warning("BlendShapeMesh: no blend shape " + std::to_string(index) + " on " + name());
    return;
  }
  shapes_[static_cast<size_t>(index)].weight = std::clamp(weight, 0.0f, 100.0f);
}

float BlendShapeMesh::GetBlendShapeWeight(int index) const {
  if (index < 0 || index >= blendShapeCount()) return 0;
  return shapes_[static_cast<size_t>(index)].weight;
}

Vector3 BlendShapeMesh::meshScale() const {
  Vector3 s{1, 1, 1};
  // An axisScale of (1, 0, 0) at weight 50 gives x = 1 + 1 * 0.5 = 1.5.
  for (const BlendShape& b : shapes_) s += b.axisScale * (b.weight / 100.0f);
  // Negative scales can sum below zero; the floor flattens the mesh instead of mirroring it.
  return glm::max(s, Vector3(0));
}

}  // namespace Platform
