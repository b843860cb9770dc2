#pragma once
// A camera anchor that stays on its target (late every frame, after the
// target moved). Without a target it follows the current level's player.
//
// Owns, listens to and raises nothing.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace TovmarGame::IdleSystem {

class TopViewFollower : public Platform::Component {
 public:
  Platform::Ref<Platform::GameObject> target;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace TovmarGame::IdleSystem
