#include "cutting/superior_coin.h"

#include "cutting/knife_movement.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace Game::Scripts::Play {

void SuperiorCoin::Start() {
  if (particleObject) particleObject->SetActive(false);
}

void SuperiorCoin::OnTriggerEnter(Platform::Collider* other) {
  if (!Platform::IsAlive(other) || !other->GetComponent<KnifeMovement>()) return;
  if (_particleRoutine) StopCoroutine(_particleRoutine);
  _particleRoutine = StartCoroutine(ParticleRoutine());
}

Platform::Routine SuperiorCoin::ParticleRoutine() {
  if (particleObject) particleObject->SetActive(true);
  co_await Platform::WaitForSeconds(3.0f);
  if (particleObject) particleObject->SetActive(false);
}

}  // namespace Game::Scripts::Play
