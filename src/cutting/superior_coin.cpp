/*
 * Shows a coin's damage and its knife touches independently: LateUpdate polls the coin's cut count
 * and turns it into a number of open crack marks, while a trigger enter runs the timed sparkle
 * routine.
 */
#include "cutting/superior_coin.h"

#include <algorithm>

#include "cutting/coin_wrapper.h"
#include "cutting/knife_movement.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace Game::Scripts::Play {

void SuperiorCoin::Start() {
  if (particleObject) particleObject->SetActive(false);
}

int SuperiorCoin::CracksFor(int cuts, int needed, int crackCount) {
  if (needed <= 0 || cuts <= 0) return 0;
  // Integer division over crackCount + 1 steps: with 3 marks and 8 cuts needed, 2 cuts give 2 * 4
  // / 8 = 1 and 6 give 3, so the last mark opens before the final cut. At 8 cuts the result is 4,
  // which the clamp holds at 3.
  return std::clamp(cuts * (crackCount + 1) / needed, 0, crackCount);
}

void SuperiorCoin::LateUpdate() {
  const CoinWrapper* owner = coin.get();
  if (!owner) return;
  const int shown = CracksFor(owner->TriggerCount(), owner->MaxDamageCount(), static_cast<int>(crackMarks.size()));
  // _cracksShown starts at -1, which no count equals, so the first frame with a coin sets the
  // marks even when none is to show.
  if (shown == _cracksShown) return;
  _cracksShown = shown;
  for (size_t i = 0; i < crackMarks.size(); ++i)
    if (Platform::GameObject* crack = crackMarks[i].get()) crack->SetActive(static_cast<int>(i) < shown);
}

void SuperiorCoin::OnTriggerEnter(Platform::Collider* other) {
  if (!Platform::IsAlive(other) || !other->GetComponent<KnifeMovement>()) return;
  // The running routine is stopped first, or its pending hide would cut the new 3 s short.
  if (_particleRoutine) StopCoroutine(_particleRoutine);
  _particleRoutine = StartCoroutine(ParticleRoutine());
}

Platform::Routine SuperiorCoin::ParticleRoutine() {
  if (particleObject) particleObject->SetActive(true);
  co_await Platform::WaitForSeconds(3.0f);
  if (particleObject) particleObject->SetActive(false);
}

}  // namespace Game::Scripts::Play
