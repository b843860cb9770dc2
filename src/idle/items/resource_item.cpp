/*
 * Eases an unfrozen item towards its follow target each frame, and hands an item lying in the
 * world to the pile of the player who touches it. The frozen flag stops the easing until something
 * unfreezes the item.
 */
#include "idle/items/resource_item.h"

#include <algorithm>

#include "idle/player/idle_player.h"
#include "idle/storages/player_storage.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"

namespace TovmarGame::IdleSystem {

void ResourceItem::Start() { isFrozen = isInOutside; }

void ResourceItem::Update() {
  if (isFrozen) return;
  Platform::Transform* t = transform();
  const Platform::Vector3 position = t->position();
  const Platform::Vector3 toTarget = smoothFollowPosition - position;
  if (glm::dot(toTarget, toTarget) < minStopFollowDistance * minStopFollowDistance) {
    t->SetPosition(smoothFollowPosition);
    Freeze();
    return;
  }
  // The clamp keeps a long frame from overshooting: a rate of 100 over 0.016 s gives 1.6, cut to
  // 1, which lands on the target at once.
  const float step = std::clamp(followLerp * Platform::Time::deltaTime(), 0.0f, 1.0f);
  t->SetPosition(position + toTarget * step);
}

void ResourceItem::OnTriggerEnter(Platform::Collider* other) {
  if (!isInOutside || !currency) return;
  auto* player = other->gameObject()->GetComponent<IdlePlayer>();
  if (!player || !player->storage || player->storage->IsFull()) return;
  // Cleared before the hand-over, so another trigger contact cannot add the same item twice.
  isInOutside = false;
  player->storage->AddItem(this);
}

void ResourceItem::Delete() { Platform::Destroy(gameObject()); }

void ResourceItem::Delete(float delay) { Platform::Destroy(gameObject(), delay); }

void ResourceItem::SetPickable(bool on) {
  std::vector<Platform::Collider*> colliders;
  gameObject()->GetComponents(colliders);
  for (Platform::Collider* c : colliders) c->SetEnabled(on);
}

}  // namespace TovmarGame::IdleSystem
