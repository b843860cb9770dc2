#pragma once
// Keeps a coin lying on the rope inside the rope area
// (GameSettings.clampPoses to clampPosesMax, x and z; height is physics').
//
// Owns: the last clamped x and z. Listens to and raises nothing.
#include "platform/core/component.h"

namespace Game::Scripts::Play {

class CoinMovement : public Platform::Component {
 public:
  void ClampPoses();
  void ResetState() { _xPos = _zPos = 0; }

 private:
  float _xPos = 0;
  float _zPos = 0;
};

}  // namespace Game::Scripts::Play
