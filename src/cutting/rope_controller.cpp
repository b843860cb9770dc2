#include "cutting/rope_controller.h"

#include "cutting/coin_column_controller.h"
#include "cutting/coin_down_taker.h"
#include "cutting/coin_wrapper.h"
#include "cutting/diamond_controller.h"
#include "cutting/income_source.h"
#include "framework/utilities/tovmar_logger.h"
#include "merge/incremental_event_controller.h"
#include "offers/column_ads_object_sprites.h"
#include "platform/core/game_object.h"
#include "platform/core/speed_up.h"
#include "platform/core/tween_manager.h"
#include "platform/physics/collider.h"
#include "services/sound_manager.h"

namespace Game::Scripts::Play {

using Platform::Tweens;
using TovmarGame::Utilities::TovmarLogger;

namespace {
Platform::SpeedUp kOneSagPerRope{"rope-sag", "one sag tween per rope moves all its middle points"};
// Sag tweens of a rope write the same points through the same setter, every
// pass in the order they were made, on one clock, and die together with the
// first point: the newest overwrites each write of the older ones, which all
// end before it (every sag lasts 0.3 s). What is read in between is the first
// point's height, by a newer sag's getter at its first step, after the older
// ones wrote. So once the newest has written, the older ones are stopped.
Platform::SpeedUp kNewestSagOnly{"sag-newest", "a rope's newest sag tween stops the older ones it overwrites"};

// A hidden rope moves its first point only: the walk stops there rather
// than pass by every other point.
Platform::SpeedUp kLeadOnlyWhenHidden{"hidden-sag-walk", "a hidden rope's sag stops at its first point"};

// Moves a point to height y as a tween of its world height would.
void SetHeight(Platform::Transform* t, float y) {
  Platform::Vector3 p = t->position();
  p.y = y;
  t->SetPosition(p);
}
}  // namespace

void RopeController::Start() {
  SetRope(0);
  _canCalculate = true;
  if (RopeItem* rope = CurrentRope()) {
    for (auto& piece : rope->deathRopeMesh) {
      if (!piece) continue;
      piece->DeActivateRopeEffect();
      piece->RecallObject();
    }
  }
  Init();
  IncrementalEventController::OnExpandPlatform.Subscribe([this] { SetNextRope(); }, this);
  ColumnAdsObjectSprites::OnDoubleIncomeColumn.Subscribe([this] { OnDoubleIncome(); }, this);
}

void RopeController::OnDestroy() {
  IncrementalEventController::OnExpandPlatform.UnsubscribeAll(this);
  ColumnAdsObjectSprites::OnDoubleIncomeColumn.UnsubscribeAll(this);
}

RopeItem* RopeController::CurrentRope() {
  if (_currentRope < 0 || _currentRope >= static_cast<int>(ropesList.size())) return nullptr;
  return &ropesList[_currentRope];
}

void RopeController::Init() {
  for (RopeItem& rope : ropesList) {
    rope.firstPositionsList.clear();
    for (auto& point : rope.allRopePoints)
      rope.firstPositionsList.push_back(point ? point->transform()->position() : Platform::Vector3(0));
  }
}

void RopeController::OnTriggerEnter(Platform::Collider* other) {
  if (!Platform::IsAlive(other)) return;
  if (CoinWrapper* coin = other->GetComponentInParent<CoinWrapper>()) OnCoinLanded(coin);
}

void RopeController::OnCoinLanded(CoinWrapper* coin) {
  if (coin->isDowned) return;  // a bounce is not a second landing
  float amount = coin->CoinValue();
  const bool columnBoosted = coin->coinColumn && coin->coinColumn->isFirstColumn && _isFirstColumnBoosted;
  if (columnBoosted) amount *= 2;
  _currentAmount += amount;
  {
    IncomeScope income(IncomeSource::CutCoins, columnBoosted ? 0.5f : 0.0f);
    DiamondController::Instance()->ChangeDiamondAmount(amount, true);
  }
  coin->isDowned = true;
  OnCoinPaid.Raise(amount, coin->transform()->position());
  OnAddCoin();
  TovmarGame::Managers::SoundManager::Instance()->PlaySound("down");
}

void RopeController::OnAddCoin() {
  if (!_canCalculate) return;  // paid, but the rope being cut neither counts nor sags
  ++_step;
  if (_step % Capacity() == 0) {
    _canCalculate = false;
    StartCoroutine(CutRoutine());
    lastTotalAmount = _currentAmount;
    lastEarningPrice = static_cast<int>(_currentAmount);
    _currentAmount = 0;
    CoinDownTaker* taker = CoinDownTaker::Instance();
    taker->StartCoroutine(taker->TakeDownRoutine());
  }
  SagMiddlePoints();
}

void RopeController::SagMiddlePoints() {
  for (RopeItem& rope : ropesList) {
    if (kOneSagPerRope.on() && SagTogether(rope)) continue;
    for (auto& point : rope.midPointsList) {
      if (!point) continue;
      Platform::Transform* t = point->transform();
      Tweens::MoveY(t, t->position().y - moveAmount, 0.3f).SetEase(Platform::Ease::OutBounce);
    }
  }
}

// The middle points of a rope get the same moves, so they hang at one
// height: then one tween of that height, killed with the first point's
// tweens, moves every point exactly as a tween per point would (they would
// all start, end and ease alike). Points at different heights get a tween each.
bool RopeController::SagTogether(RopeItem& rope) {
  const size_t index = static_cast<size_t>(&rope - ropesList.data());
  // Points owed the first one's height are at it, as far as anyone can tell.
  const bool owed = index < _hiddenHeights.size() && _hiddenHeights[index];
  Platform::Transform* lead = nullptr;
  float height = 0;
  for (auto& point : rope.midPointsList) {
    if (!point) continue;
    if (lead && owed) break;
    const float y = point->transform()->position().y;
    if (!lead) {
      lead = point->transform();
      height = y;
    } else if (!Platform::SameBits(y, height)) {
      return false;
    }
  }
  if (!lead) return true;
  const auto rope32 = static_cast<uint32_t>(index);
  const uint32_t serial = ++_sagSerial;
  Platform::Tween sag = Tweens::To(
      lead->gameObject(), [lead] { return lead->position().y; },
      [this, rope32, serial](float y) { OnSagStep(rope32, serial, y); }, height - moveAmount, 0.3f);
  sag.SetEase(Platform::Ease::OutBounce);
  if (kNewestSagOnly.on()) {
    if (_sags.size() < ropesList.size()) _sags.resize(ropesList.size());
    RopeSags& sags = _sags[index];
    if (sags.newest.IsActive()) sags.older.push_back(sags.newest);
    sags.newest = sag;
    sags.newestSerial = serial;
  }
  return true;
}

void RopeController::OnSagStep(uint32_t index, uint32_t serial, float height) {
  if (kNewestSagOnly.on() && index < _sags.size() && _sags[index].newestSerial == serial) {
    for (Platform::Tween& older : _sags[index].older) older.Kill();
    _sags[index].older.clear();
  }
  SagRopeTo(index, height);
}

// A hidden rope is not drawn and nothing reads its points but this
// component: only the first one (the sag tweens read it) moves until the
// rope is shown or put in place, when the others take the height they
// would have reached.
void RopeController::SagRopeTo(size_t index, float height) {
  RopeItem& rope = ropesList[index];
  const bool shown = !rope.parentItem || rope.parentItem->activeInHierarchy();
  const bool leadOnly = !shown && kLeadOnlyWhenHidden.on();
  bool lead = true;
  for (auto& point : rope.midPointsList) {
    if (!point) continue;
    if (lead || shown) SetHeight(point->transform(), height);
    if (leadOnly) break;
    lead = false;
  }
  if (_hiddenHeights.size() < ropesList.size()) _hiddenHeights.resize(ropesList.size());
  _hiddenHeights[index] = shown ? std::nullopt : std::optional<float>(height);
}

void RopeController::CatchUpHidden(const RopeItem& rope) {
  const size_t index = static_cast<size_t>(&rope - ropesList.data());
  if (index >= _hiddenHeights.size() || !_hiddenHeights[index]) return;
  const float height = *_hiddenHeights[index];
  _hiddenHeights[index].reset();
  bool lead = true;
  for (auto& point : rope.midPointsList) {
    if (!point) continue;
    if (!lead) SetHeight(point->transform(), height);
    lead = false;
  }
}

void RopeController::MoveAllPointStart(const RopeItem* rope) {
  if (!rope || rope->allRopePoints.empty() || !rope->allRopePoints.front()) return;
  const float height = rope->allRopePoints.front()->transform()->position().y;
  for (auto& point : rope->allRopePoints) {
    if (!point) continue;
    Platform::Transform* t = point->transform();
    Tweens::Kill(t);
    const Platform::Vector3 p = t->position();
    t->SetPosition({0, height, p.z});
  }
}

void RopeController::SetAllPoints(const RopeItem* current) {
  if (!current || current->midPointsList.empty() || !current->midPointsList.front()) return;
  const float height = current->midPointsList.front()->transform()->position().y;
  for (RopeItem& rope : ropesList) {
    if (&rope == current) continue;
    CatchUpHidden(rope);
    for (auto& point : rope.midPointsList) {
      if (!point) continue;
      Platform::Transform* t = point->transform();
      Tweens::Kill(t);
      Platform::Vector3 p = t->position();
      p.y = height;
      t->SetPosition(p);
    }
  }
}

void RopeController::MoveAllPointEnd(const RopeItem* rope) {
  if (!rope) return;
  const auto& points = rope->allRopePoints;
  const auto& first = rope->firstPositionsList;
  for (size_t i = 0; i < points.size() && i < first.size(); ++i)
    if (points[i]) Tweens::Move(points[i]->transform(), first[i], 0.4f);
}

Platform::Routine RopeController::CutRoutine() {
  // The rope that was cut is the one put back, even if the platform grows
  // meanwhile; the list is scene data and does not change while running.
  const int cutIndex = _currentRope;
  if (cutIndex < 0) {
    _step = 0;
    _canCalculate = true;
    co_return;
  }
  MoveAllPointStart();
  SetAllPoints();
  const RopeItem& rope = ropesList[cutIndex];
  Platform::GameObject* knot = rope.knotTwoSecondary.get();
  const Platform::Vector3 knotHome = knot ? knot->transform()->position() : Platform::Vector3(0);
  for (auto& piece : rope.deathRopeMesh)
    if (piece) piece->ActivateRopeEffect();
  co_await Platform::WaitForSeconds(0.5f);

  if (rope.knotTwoSecondary) Tweens::MoveX(rope.knotTwoSecondary->transform(), 0.0f, 0.3f);
  for (auto& piece : rope.deathRopeMesh)
    if (piece) piece->DownTheObject();
  co_await Platform::WaitForSeconds(0.5f);

  if (rope.knotTwoSecondary) Tweens::Move(rope.knotTwoSecondary->transform(), knotHome, 0.5f);
  MoveAllPointEnd(&rope);
  co_await Platform::WaitForSeconds(3.4f);

  for (auto& piece : rope.deathRopeMesh) {
    if (!piece) continue;
    piece->DeActivateRopeEffect();
    piece->RecallObject();
  }
  _step = 0;
  _canCalculate = true;
}

void RopeController::SetRope(int activateIndex) {
  if (activateIndex < 0 || activateIndex >= static_cast<int>(ropesList.size())) {
    TovmarLogger::LogWarning("no rope for platform size " + std::to_string(activateIndex) + "; keeping the current one");
    return;
  }
  for (RopeItem& rope : ropesList)
    if (rope.parentItem) rope.parentItem->SetActive(false);
  _currentRope = activateIndex;
  RopeItem& rope = ropesList[activateIndex];
  CatchUpHidden(rope);
  if (rope.parentItem) rope.parentItem->SetActive(true);
  for (auto& piece : rope.deathRopeMesh) {
    if (!piece) continue;
    piece->DeActivateRopeEffect();
    piece->RecallObject();
  }
}

void RopeController::SetNextRope() {
  ++_ropeIndex;
  SetRope(_ropeIndex);
}

void RopeController::OnDoubleIncome() { StartCoroutine(FirstColumnBoostRoutine()); }

Platform::Routine RopeController::FirstColumnBoostRoutine() {
  _isFirstColumnBoosted = true;
  co_await Platform::WaitForSeconds(kFirstColumnBoostSeconds);
  _isFirstColumnBoosted = false;
}

}  // namespace Game::Scripts::Play
