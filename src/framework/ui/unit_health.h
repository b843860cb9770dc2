#pragma once
// Hit points that objects carrying a DamageDealer (on themselves or an
// ancestor) take away when they touch this one. Listens to trigger entries
// and collisions; raises damageEvent on every hit and deathEvent on every
// hit that leaves HP at 0 or less.
#include "framework/events/wired_event.h"
#include "platform/core/component.h"

namespace TovmarGame::UIElements {

class UnitHealth : public Platform::Component {
 public:
  bool resetHP = false;
  float HP = 0;
  float startingHP = 100;
  EventBroadcastSystem::WiredEvents::WiredEvent<> damageEvent;
  EventBroadcastSystem::WiredEvents::WiredEvent<> deathEvent;

  void Start() override;
  void OnTriggerEnter(Platform::Collider* other) override { TakeHitFrom(other); }
  void OnCollisionEnter(Platform::Collider* other) override { TakeHitFrom(other); }

 private:
  void TakeHitFrom(Platform::Collider* other);
};

}  // namespace TovmarGame::UIElements
