#pragma once
// One cut point of a coin: a trigger the knife passes through. A normal
// coin counts each of its parts once, so it drops only when two different
// parts were touched; every touch of a superior coin's parts counts.
//
// Owns: whether this part has counted. Listens to: trigger enters from a
// collider carrying KnifeMovement or tagged "Knife".
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace Game::Scripts::Play {

class CoinWrapper;

inline constexpr const char* kKnifeTag = "Knife";

// The knife itself, or the clone blade tagged "Knife".
bool IsKnifeCollider(const Platform::Collider* other);

class CoinPart : public Platform::Component {
 public:
  Platform::Ref<CoinWrapper> coinWrapper;

  bool IsTriggered() const { return _isTriggered; }
  void DamageCoin();
  void ResetState() { _isTriggered = false; }

  void OnTriggerEnter(Platform::Collider* other) override;

 private:
  bool _isTriggered = false;
};

}  // namespace Game::Scripts::Play
