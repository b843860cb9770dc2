#pragma once
// Grows the platform with every expansion: the meshes' first deformation
// weight rises by 13 and peekPoint (the knife's peak) rises by
// perUpperAmount, so the stroke reaches the new top row.
//
// Owns: the deformation amount. Listens to:
// IncrementalEventController::OnExpandPlatform.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/blend_shape_mesh.h"

namespace Game::Scripts::Play {

class PlatformBlendShapeController : public Platform::Component {
 public:
  static constexpr float kBlendPerExpansion = 13.0f;

  Platform::Ref<Platform::GameObject> peekPoint;
  std::vector<Platform::Ref<Platform::BlendShapeMesh>> skinnedMeshRendererList;
  float perUpperAmount = 0;

  float BlendShapeAmount() const { return _blendShapeAmount; }
  void OnExpandPlatform();

  void Start() override;
  void OnDestroy() override;

 private:
  float _blendShapeAmount = 0;
};

}  // namespace Game::Scripts::Play
