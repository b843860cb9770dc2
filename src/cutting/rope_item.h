#pragma once
// One rope of the line, one per platform size: its root, the knot that
// snaps during a cut, the pieces that fall, and the control points (the
// middle ones sag under each coin).
#include <vector>

#include "cutting/death_rope.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Game::Scripts::Play {

struct RopeItem {
  Platform::Ref<Platform::GameObject> knotTwoSecondary;
  Platform::Ref<Platform::GameObject> parentItem;
  std::vector<Platform::Ref<DeathRope>> deathRopeMesh;
  std::vector<Platform::Ref<Platform::GameObject>> midPointsList;
  std::vector<Platform::Ref<Platform::GameObject>> allRopePoints;
  std::vector<Platform::Vector3> firstPositionsList;
};

}  // namespace Game::Scripts::Play
