#pragma once
// A pulsing object: from its start it grows to 1.2 times its scale over a
// second and back, for ever.
//
// Owns: its pulse tween (killed with the object). Listens to and raises
// nothing.
#include "platform/core/component.h"

namespace Game::Scripts::Play {

class ScalingObject : public Platform::Component {
 public:
  static constexpr float PulseScale = 1.2f;
  static constexpr float PulseSeconds = 1.0f;

  void Start() override;
};

}  // namespace Game::Scripts::Play
