#pragma once
// The rope under the pipes, where a cut becomes money: every coin landing
// on it is paid at once (twice for a first-column coin while the column
// boost runs) and sags it. After 15 x (rope index + 1) counted coins the
// rope is cut: its pieces fall, the coins drop into the collector, and
// 4.4 s later it counts again. Each platform expansion switches to the next
// rope. Keeps the earnings of the last full rope.
//
// Owns: the cycle count and earnings, the current rope, the boost flag.
// Listens to: trigger enters of coins; IncrementalEventController::
// OnExpandPlatform (the next rope); ColumnAdsObjectSprites::
// OnDoubleIncomeColumn (the first-column boost). Calls the money account and the
// collector's take-down routine; plays "down" for every paid coin.
// Raises: OnCoinPaid for every paid coin.
#include <optional>
#include <vector>

#include "cutting/rope_item.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"

namespace Game::Scripts::Play {

class CoinWrapper;

class RopeController : public Platform::Component {
 public:
  static constexpr int kCoinsPerRope = 15;
  static constexpr float kFirstColumnBoostSeconds = 30.0f;

  // A landed coin was paid: the amount handed to the money account (before
  // its double-income factor) and where the coin landed.
  static inline Platform::Event<float, Platform::Vector3> OnCoinPaid;

  std::vector<RopeItem> ropesList;
  float moveAmount = 0.004f;
  float lastTotalAmount = 0;
  int lastEarningPrice = 0;

  int Step() const { return _step; }
  bool CanCalculate() const { return _canCalculate; }
  int RopeIndex() const { return _ropeIndex; }
  float CurrentAmount() const { return _currentAmount; }
  bool IsFirstColumnBoosted() const { return _isFirstColumnBoosted; }
  int Capacity() const { return kCoinsPerRope * (_ropeIndex + 1); }

  // A coin lands: paid once, counted while the rope is not being cut.
  void OnCoinLanded(CoinWrapper* coin);
  void SetNextRope();
  void OnDoubleIncome();
  void SetRope(int activateIndex);
  void Init();
  void OnAddCoin();
  void SetAllPoints() { SetAllPoints(CurrentRope()); }
  void MoveAllPointStart() { MoveAllPointStart(CurrentRope()); }
  void MoveAllPointEnd() { MoveAllPointEnd(CurrentRope()); }
  // The rope in use (null before the first switch or with no ropes).
  RopeItem* CurrentRope();

  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(Platform::Collider* other) override;

 private:
  Platform::Routine CutRoutine();
  Platform::Routine FirstColumnBoostRoutine();
  void SagMiddlePoints();
  bool SagTogether(RopeItem& rope);
  void OnSagStep(uint32_t index, uint32_t serial, float height);
  void SagRopeTo(size_t index, float height);
  void CatchUpHidden(const RopeItem& rope);
  void SetAllPoints(const RopeItem* rope);
  void MoveAllPointStart(const RopeItem* rope);
  void MoveAllPointEnd(const RopeItem* rope);

  int _currentRope = -1;  // index in ropesList
  int _step = 0;
  bool _canCalculate = false;
  int _ropeIndex = 0;
  float _currentAmount = 0;
  bool _isFirstColumnBoosted = false;
  // By rope: the height its middle points are owed while it is hidden.
  std::vector<std::optional<float>> _hiddenHeights;
  // By rope: its newest sag tween, and the older ones it stops at its first step.
  struct RopeSags {
    Platform::Tween newest;
    uint32_t newestSerial = 0;
    std::vector<Platform::Tween> older;
  };
  std::vector<RopeSags> _sags;
  uint32_t _sagSerial = 0;
};

}  // namespace Game::Scripts::Play
