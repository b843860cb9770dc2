#pragma once
// A sprite flourish beside the rope: coin sprites appear one per frame,
// fly to endPoint shrinking, and are put back 3 s later. Nothing in the
// line starts it yet; it is here for the presentation to use.
//
// Owns: the sprites' home positions (filled by whoever starts it).
#include <vector>

#include "framework/singleton.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace Game::Scripts::Play {

class RopeUIControl : public TovmarGame::Singleton<RopeUIControl> {
 public:
  std::vector<Platform::Ref<Platform::GameObject>> coinSpritesList;
  std::vector<Platform::Vector3> coinPositions;
  Platform::Ref<Platform::GameObject> endPoint;
  Platform::Ref<Platform::GameObject> parent;

  Platform::Routine SpriteRoutine();
  // Puts every sprite back (scale x 1.25, home position) and hides parent.
  void OnBackObject();
};

}  // namespace Game::Scripts::Play
