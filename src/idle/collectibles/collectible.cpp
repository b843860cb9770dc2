/*
 * Looks up the record for a pick-up's kind, then credits its value to the manager on the player's
 * touch.
 */
#include "idle/collectibles/collectible.h"

#include "idle/collectibles/collectible_manager.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace TovmarGame::IdleSystem {

void Collectible::Start() {
  const auto& all = CollectibleManager::Instance()->allCollectableItems;
  // The enum value is the list position: Money reads slot 1. A list too short gives null.
  const auto index = static_cast<size_t>(type);
  collectableItem = index < all.size() ? all[index] : nullptr;
}

void Collectible::OnTriggerEnter(Platform::Collider* other) {
  if (_collected || !other->gameObject()->CompareTag(kPlayerTag)) return;
  _collected = true;
  CollectibleManager::Instance()->AddAmount(valueOfCollectible, type);
  Platform::Destroy(gameObject());
}

}  // namespace TovmarGame::IdleSystem
