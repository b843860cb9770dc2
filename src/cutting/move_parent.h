#pragma once
// Sets the level's path follower going once the level runs: the object
// tagged "Follower" moves along its path at the settings' followerSpeed
// while the current level is started and not finished, and waits paused
// until then.
//
// Owns: references to the follower and its path follower. Reads: the level
// manager's current level and GameSettings. Raises nothing.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/path_follower.h"

namespace Game::Scripts::Play {

class MoveParent : public Platform::Component {
 public:
  static constexpr const char* FollowerTag = "Follower";

  void RunInfinite() {}

  void Start() override;
  void Update() override;

 private:
  Platform::Ref<Platform::GameObject> _followingObject;
  Platform::Ref<Platform::PathFollower> _followingController;
};

}  // namespace Game::Scripts::Play
