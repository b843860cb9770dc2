#pragma once
// A procedural wiggle for a hanging piece: its object sways about its local
// z by up to `swingDegrees`, scaled by the blend amount (0 = still, 1 = full).
//
// Owns: the rest rotation taken at the first wiggling frame.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Game::Scripts::Play {

class TailAnimator : public Platform::Component {
 public:
  float TailAnimatorAmount = 0;
  float swingDegrees = 12.0f;
  float frequency = 3.0f;  // swings per second

  void LateUpdate() override;

 private:
  bool _hasRest = false;
  Platform::Quaternion _rest{1, 0, 0, 0};
};

}  // namespace Game::Scripts::Play
