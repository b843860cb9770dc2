/*
 * Shows, drops and recalls a rope piece; a reference that is not set makes its step do nothing.
 */
#include "cutting/death_rope.h"

#include "platform/core/transform.h"

namespace Game::Scripts::Play {

void DeathRope::ActivateMesh() {
  if (skinnedMesh) skinnedMesh->SetEnabled(true);
}

void DeathRope::DeActivateMesh() {
  if (skinnedMesh) skinnedMesh->SetEnabled(false);
}

void DeathRope::ActivateRopeEffect() {
  if (tailAnimator) tailAnimator->TailAnimatorAmount = 1;
  ActivateMesh();
}

void DeathRope::DeActivateRopeEffect() {
  if (tailAnimator) tailAnimator->TailAnimatorAmount = 0;
  ActivateMesh();
}

void DeathRope::DownTheObject() {
  if (rigidBody) rigidBody->SetIsKinematic(false);
}

void DeathRope::RecallObject() {
  DeActivateMesh();
  if (rigidBody) rigidBody->SetIsKinematic(true);
  Platform::Vector3 p = transform()->position();
  p.y = 0;
  transform()->SetPosition(p);
}

// The order matters: DeActivateRopeEffect ends by showing the mesh, so RecallObject must come
// second to leave the piece hidden, kinematic and at height 0.
void DeathRope::Init() {
  DeActivateRopeEffect();
  RecallObject();
}

}  // namespace Game::Scripts::Play
