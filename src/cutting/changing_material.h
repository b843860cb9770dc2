#pragma once
// Draws the deformable mesh on its object after the ordinary transparent
// objects: from its start the mesh's material sits in render queue 3002,
// two above the transparent queue.
//
// Owns: the reference to the mesh. Listens to and raises nothing.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/blend_shape_mesh.h"

namespace Game::Scripts::Play {

class ChangingMaterial : public Platform::Component {
 public:
  static constexpr int RenderQueue = 3002;

  void Start() override;

 private:
  Platform::Ref<Platform::BlendShapeMesh> _meshRenderer;
};

}  // namespace Game::Scripts::Play
