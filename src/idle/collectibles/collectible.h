#pragma once
// A pick-up lying in a level: when the player walks into it, the manager
// counts its value under its kind and the pick-up disappears.
//
// Owns: its value. Listens to: its trigger volume (a collider tagged
// "Player").
#include "idle/collectibles/collectible_item.h"
#include "platform/core/component.h"

namespace TovmarGame::IdleSystem {

class Collectible : public Platform::Component {
 public:
  static constexpr const char* kPlayerTag = "Player";

  CollectibleItem::Type type = CollectibleItem::Type::None;
  CollectibleItem::FactorType factorType = CollectibleItem::FactorType::None;
  int valueOfCollectible = 1;
  const CollectibleItem* collectableItem = nullptr;

  void Start() override;
  void OnTriggerEnter(Platform::Collider* other) override;

 private:
  bool _collected = false;  // counted once, even if two colliders touch it
};

}  // namespace TovmarGame::IdleSystem
