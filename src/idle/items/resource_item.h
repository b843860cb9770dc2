#pragma once
// One item of a currency: lying in the world (picked up when the player
// walks into it), jumping onto a pile, or following its place in a pile.
// A released item eases towards its follow target and freezes once there.
//
// Owns: its follow target and flags. Listens to: its trigger volume (the
// player's collider). Raises nothing; a pick-up goes to the player's pile.
#include "idle/inventory/idle_definitions.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace TovmarGame::IdleSystem {

class ResourceItem : public Platform::Component {
 public:
  Currency* currency = nullptr;
  float followLerp = 100;           // approach rate towards the follow target
  float rotationLerp = 10;          // kept for content; nothing turns items
  float transmissionTime = 0.1f;    // pause after a transfer of this item
  float minStopFollowDistance = 0.01f;
  bool isInOutside = false;         // lies in the world, ready to be picked up
  bool isFrozen = false;
  Platform::Vector3 smoothFollowPosition{0, 0, 0};

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Platform::Collider* other) override;

  void Freeze() { isFrozen = true; }
  void UnFreeze() { isFrozen = false; }
  void SetSmoothFollowPosition(const Platform::Vector3& p) { smoothFollowPosition = p; }
  void Delete();
  void Delete(float delay);
  // Switches the item's trigger volume: only items in the world need one.
  void SetPickable(bool on);
};

}  // namespace TovmarGame::IdleSystem
