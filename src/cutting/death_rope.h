#pragma once
// One piece of the rope: the solid part coins lie on. When the rope is cut
// the pieces wiggle and fall; then they are recalled, hidden, to height 0.
//
// Owns nothing beyond its references. Listens to and raises nothing.
#include "cutting/tail_animator.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"

namespace Game::Scripts::Play {

class DeathRope : public Platform::Component {
 public:
  Platform::Ref<TailAnimator> tailAnimator;
  Platform::Ref<Platform::Rigidbody> rigidBody;
  Platform::Ref<Platform::MeshRenderer> skinnedMesh;

  void ActivateMesh();
  void DeActivateMesh();
  void ActivateRopeEffect();
  void DeActivateRopeEffect();
  void DownTheObject();
  void RecallObject();
  void Init();
};

}  // namespace Game::Scripts::Play
