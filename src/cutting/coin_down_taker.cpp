/*
 * Takes paid coins out of play and tallies them for the shop. A trigger enter counts the coin and
 * starts a chain of tweens that ends with its destruction, 1.8 s later when both waypoints are
 * set. Separately, SendObjects starts a routine that hands over the tally and zeroes it. The two
 * paths share only the counts per level, so a coin is counted on entry, not when its ride ends.
 */
#include "cutting/coin_down_taker.h"

#include "cutting/coin_type.h"
#include "cutting/coin_wrapper.h"
#include "cutting/pipe_rig_control.h"
#include "platform/core/game_object.h"
#include "platform/core/tween_manager.h"
#include "platform/physics/collider.h"
#include "platform/core/engine.h"
#include "services/sound_manager.h"
#include "shop/currency_counter.h"

namespace Game::Scripts::Play {

using Platform::Tweens;

void CoinDownTaker::Start() {
  DownedCoinIndexDictionary.clear();
  for (int level = 0; level < kCoinLevelCount; ++level) DownedCoinIndexDictionary[level] = 0;
}

std::vector<int> CoinDownTaker::Counts() const {
  std::vector<int> counts(kCoinLevelCount, 0);
  // Starting from zeros gives every level a slot even when the map lacks its key, as before Start.
  for (const auto& [level, count] : DownedCoinIndexDictionary)
    if (level >= 0 && level < kCoinLevelCount) counts[level] = count;
  return counts;
}

void CoinDownTaker::OnTriggerEnter(Platform::Collider* other) {
  if (!Platform::IsAlive(other)) return;
  CoinWrapper* coin = other->GetComponentInParent<CoinWrapper>();
  if (!coin || !coin->isDowned || coin->isTakeDown) return;
  ++_takenCount;
  // Superior and advertisement coins raise only the total. Levels past the top join the last
  // count: index 15 is counted under 13.
  if (coin->TypeCoin() == CoinType::Normal) ++DownedCoinIndexDictionary[ClampedCoinLevel(coin->index)];
  MoveObject(coin);
  // Sets isTakeDown, which turns away a second enter of the same coin and stops its late update
  // from standing it upright against the rotation tweens.
  coin->ActivateDownMovement();
}

// Each leg starts the next from its OnComplete. The coin rides in the
// callbacks as a Handle, so that they fit in their own few bytes and a coin
// carried off asks the heap for nothing.
void CoinDownTaker::MoveObject(CoinWrapper* coin) {
  Platform::Transform* t = coin->transform();
  // Runs from 0.3 s to 0.9 s, so the coin is still shrinking during the second leg, which lasts
  // from 0.5 s to 1.0 s.
  Tweens::Scale(t, t->localScale() * 0.7f, 0.6f).SetDelay(0.3f);
  if (!coinMoveTransform || !coinMoveSecondTransform) return;
  const Platform::Vector3 first = coinMoveTransform->transform()->position();
  coin->takenToPoint = coinMoveSecondTransform->transform()->position();
  const Platform::Handle<CoinWrapper> ref = coin;
  Tweens::LocalRotate(t, coinMoveRotationVector, 0.5f);
  Tweens::Move(t, first, 0.5f).OnComplete([this, ref] { ToSecondPoint(ref); });
}

void CoinDownTaker::ToSecondPoint(Platform::Handle<CoinWrapper> ref) {
  // The handle comes back empty if the coin was destroyed during the first leg; the chain then
  // ends here.
  CoinWrapper* c = ref.get();
  if (!c) return;
  Platform::Transform* ct = c->transform();
  Tweens::LocalRotate(ct, coinSecondRotationVector, 0.5f);
  if (pipeRigControl) pipeRigControl->CreateRigEffect();
  TovmarGame::Managers::SoundManager::Instance()->PlaySound("downCoin");
  Tweens::Move(ct, c->takenToPoint, 0.5f).OnComplete([ref] { DownTheChute(ref); });
}

void CoinDownTaker::DownTheChute(Platform::Handle<CoinWrapper> ref) {
  CoinWrapper* c = ref.get();
  if (!c) return;
  Platform::Transform* t = c->transform();
  Tweens::MoveY(t, t->position().y - 5.0f, 0.8f).OnComplete([ref] {
    if (CoinWrapper* gone = ref.get()) Platform::Destroy(gone->gameObject());
  });
  c->OpenFakeGroup();
}

void CoinDownTaker::SendObjects() { StartCoroutine(TakeDownRoutine()); }

Platform::Routine CoinDownTaker::TakeDownRoutine() {
  co_await Platform::WaitForSeconds(2.0f);
  // Found, not created: a line without a shop keeps its coins to itself.
  if (auto* counter = Platform::Engine::Current().FindFirst<CurrencyCounter>())
    counter->AddNewCoinToCurrencies(Counts());
  co_await Platform::WaitForSeconds(0.3f);
  // Taken by reference, so the counts are zeroed in place and the keys stay.
  for (auto& [level, count] : DownedCoinIndexDictionary) count = 0;
}

}  // namespace Game::Scripts::Play
