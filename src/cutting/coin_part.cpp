/*
 * Turns a knife's touch into a cut: the trigger filters the collider, and DamageCoin decides
 * whether this part may still count.
 */
#include "cutting/coin_part.h"

#include "cutting/coin_wrapper.h"
#include "cutting/knife_movement.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace Game::Scripts::Play {

bool IsKnifeCollider(const Platform::Collider* other) {
  if (!Platform::IsAlive(other)) return false;
  return other->GetComponent<KnifeMovement>() != nullptr || other->gameObject()->CompareTag(kKnifeTag);
}

void CoinPart::OnTriggerEnter(Platform::Collider* other) {
  if (IsKnifeCollider(other)) DamageCoin();
}

void CoinPart::DamageCoin() {
  CoinWrapper* coin = coinWrapper.get();
  if (!coin) return;
  // The part is marked only when the coin accepts the cut, so a touch while it waits behind the
  // front coin does not use the part up.
  if ((!_isTriggered || coin->TypeCoin() != CoinType::Normal) && coin->OnCutItem()) _isTriggered = true;
}

}  // namespace Game::Scripts::Play
