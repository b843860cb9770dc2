/*
 * Subtracts a touching object's damage from the hit points and notifies listeners.
 */
#include "framework/ui/unit_health.h"

#include "framework/ui/damage_dealer.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace TovmarGame::UIElements {

void UnitHealth::Start() {
  if (resetHP) HP = startingHP;
}

void UnitHealth::TakeHitFrom(Platform::Collider* other) {
  if (!Platform::IsAlive(other)) return;
  DamageDealer* dealer = other->GetComponentInParent<DamageDealer>();
  if (!dealer) return;
  HP -= dealer->damageAmount;
  // HP is lowered first, so listeners read the new value; the death check then reads HP again.
  damageEvent.Invoke();
  if (HP <= 0) deathEvent.Invoke();
}

}  // namespace TovmarGame::UIElements
