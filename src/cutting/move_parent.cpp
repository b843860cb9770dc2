/*
 * Start looks up the tagged object once, gives its path follower the configured speed and pauses
 * it. Update then asks for the current level each frame and calls Play as long as that level is
 * running.
 */
#include "cutting/move_parent.h"

#include "levels/game_settings.h"
#include "levels/level.h"
#include "levels/level_manager.h"
#include "platform/core/engine.h"

namespace Game::Scripts::Play {

void MoveParent::Start() {
  _followingObject = Platform::Engine::Current().FindByTag(FollowerTag);
  Platform::GameObject* follower = _followingObject.get();
  _followingController = follower ? follower->GetComponent<Platform::PathFollower>() : nullptr;
  Platform::PathFollower* path = _followingController.get();
  if (!path) return;
  // Without settings the follower keeps the speed it already has.
  if (const auto* settings = TovmarGame::Settings::GameSettings::Current()) path->followSpeed = settings->followerSpeed;
  path->Pause();
}

void MoveParent::Update() {
  Platform::PathFollower* path = _followingController.get();
  // No tagged object, or one without a path follower, leaves this component idle.
  if (!path) return;
  const TovmarGame::Managers::Level* level = TovmarGame::Managers::LevelManager::Instance()->CurrentLevel();
  if (level && level->state == TovmarGame::Managers::Level::State::Started && !level->IsFinished()) path->Play();
}

}  // namespace Game::Scripts::Play
