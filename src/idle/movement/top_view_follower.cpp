#include "idle/movement/top_view_follower.h"

#include "levels/level.h"
#include "levels/level_manager.h"
#include "platform/core/engine.h"

namespace TovmarGame::IdleSystem {

void TopViewFollower::Start() {
  if (target) return;
  // Looked up, not created: a scene without levels has nobody to follow.
  auto* levels = Platform::Engine::Current().FindFirst<Managers::LevelManager>();
  Managers::Level* level = levels ? levels->CurrentLevel() : nullptr;
  if (Managers::Player* player = level ? level->player() : nullptr) target = player->gameObject();
}

void TopViewFollower::LateUpdate() {
  if (target) transform()->SetPosition(target->transform()->position());
}

}  // namespace TovmarGame::IdleSystem
