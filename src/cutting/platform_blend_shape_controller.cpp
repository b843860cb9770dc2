/*
 * Each expansion event lifts the peak by a fixed step and adds to a running deformation total,
 * which is then written to the meshes.
 */
#include "cutting/platform_blend_shape_controller.h"

#include "merge/incremental_event_controller.h"
#include "platform/core/game_object.h"

namespace Game::Scripts::Play {

void PlatformBlendShapeController::Start() {
  IncrementalEventController::OnExpandPlatform.Subscribe([this] { OnExpandPlatform(); }, this);
}

void PlatformBlendShapeController::OnDestroy() { IncrementalEventController::OnExpandPlatform.UnsubscribeAll(this); }

void PlatformBlendShapeController::OnExpandPlatform() {
  // Without a peak the meshes still deform.
  if (peekPoint) {
    Platform::Transform* t = peekPoint->transform();
    Platform::Vector3 p = t->position();
    p.y += perUpperAmount;
    t->SetPosition(p);
  }
  // The weight is set as a total, not a step: 13 after one expansion, 26 after two.
  _blendShapeAmount += kBlendPerExpansion;
  for (auto& mesh : skinnedMeshRendererList)
    if (mesh) mesh->SetBlendShapeWeight(0, _blendShapeAmount);
}

}  // namespace Game::Scripts::Play
