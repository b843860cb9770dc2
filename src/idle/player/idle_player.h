#pragma once
// Someone who carries items between storages: the user, or a worker. The
// visible body shows once the carried pile is restored. A ray (from the
// camera towards the player, set up in the scene) fades what stands in the
// way.
//
// Owns: nothing. Listens to: its storage's onOfflineStorageLoaded, its ray
// caster's enter and exit. Raises nothing.
#include "framework/input/ray_caster.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace TovmarGame::IdleSystem {

class PlayerStorage;

class IdlePlayer : public Platform::Component {
 public:
  enum class Type { User = 0, Worker = 1 };

  Type type = Type::User;
  Platform::Ref<PlayerStorage> storage;
  Platform::Ref<Platform::GameObject> character;
  Platform::Ref<Utilities::RayCaster> rayCaster;

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void OnRayEnter(Platform::Collider* collider);
  void OnRayExit(Platform::Collider* collider);

 private:
  Platform::Ref<PlayerStorage> _subscribed;
};

}  // namespace TovmarGame::IdleSystem
