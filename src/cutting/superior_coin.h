#pragma once
// The sparkle of a superior coin: every knife touch shows it for 3 s,
// restarting the 3 s.
//
// Owns: the running sparkle routine. Listens to: trigger enters from a
// collider carrying KnifeMovement.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace Game::Scripts::Play {

class SuperiorCoin : public Platform::Component {
 public:
  Platform::Ref<Platform::GameObject> particleObject;

  void Start() override;
  void OnTriggerEnter(Platform::Collider* other) override;

 private:
  Platform::Routine ParticleRoutine();
  Platform::Coroutine _particleRoutine;
};

}  // namespace Game::Scripts::Play
