#pragma once
// Draws one of the shared unit primitives with the object's transform and a
// material. The render list builder finds every enabled renderer of an
// active object; nothing registers.
#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/primitive_mesh.h"

namespace Platform {

class MeshRenderer : public Component {
 public:
  MeshKind mesh = MeshKind::Box;
  Material material;

  // Extra local scale applied to the unit mesh before the transform;
  // deformable meshes override it.
  virtual Vector3 meshScale() const { return {1, 1, 1}; }
};

}  // namespace Platform
