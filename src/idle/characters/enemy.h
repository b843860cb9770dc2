#pragma once
// An enemy of a level: three channels a game binds its own behaviour to.
// The module gives them no behaviour.
#include "framework/events/base_event.h"
#include "platform/core/component.h"

namespace TovmarGame::IdleSystem {

struct EnemyEvents {
  EventBroadcastSystem::Events::GameEvent* onEnemyDead = nullptr;
  EventBroadcastSystem::Events::GameEvent* onEnemyAttack = nullptr;
  EventBroadcastSystem::Events::GameEvent* onEnemyTakeDamage = nullptr;
};

class Enemy : public Platform::Component {
 public:
  EnemyEvents enemyEvents;
};

}  // namespace TovmarGame::IdleSystem
