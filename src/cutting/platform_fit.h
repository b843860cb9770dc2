#pragma once
// Fits what is drawn along the line to the platform's size: the knife's
// collider and the collector's volume span the largest line, but the blade
// and the collector's tray are drawn only as long as the current rope (and
// an overhang), so they never hang past the grid off the frame.
//
// Owns: nothing. Moves: its objects' world x and length, when the rope
// changes. Reads: the rope controller's current rope (its resting ends).
// Objects carrying a collider are left out: their length is physics.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace Game::Scripts::Play {

class RopeController;

class PlatformFit : public Platform::Component {
 public:
  Platform::Ref<RopeController> rope;
  struct Fitted {
    Platform::Ref<Platform::GameObject> object;
    float overhang = 0;  // past each end of the rope
  };
  std::vector<Fitted> fitted;

  void LateUpdate() override;

 private:
  int _fittedRope = -1;
};

}  // namespace Game::Scripts::Play
