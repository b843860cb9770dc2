#pragma once
// Keeps the foot of a stretched mesh where it stands: a deformable mesh
// grows about its centre, so a post that gains a row a platform size would
// also sink a row under the rope and into the buttons. This lifts the
// object by half of what its blend shapes add, so it only grows upwards.
//
// Owns: the foot's local height, taken at start. Moves: its own local y.
// Reads: the BlendShapeMesh on its object (re-placed when its height changes).
#include "platform/core/component.h"

namespace Game::Scripts::Play {

class GroundedMesh : public Platform::Component {
 public:
  void Start() override;
  void LateUpdate() override;

 private:
  float _footY = 0;
  float _placedFor = -1;  // the mesh height the object was placed for
};

}  // namespace Game::Scripts::Play
