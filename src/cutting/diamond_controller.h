#pragma once
// The player's money account in the cutting scene: the only way money
// changes (ChangeDiamondAmount), the money label, the stored amount and the
// running totals, the two double-income boosts, the lottery prize and the
// periodic economy snapshot.
//
// Owns: the amount (stored as "diamond" through SaveSystem, flushed on
// every change), the totals ("TotalSpend", "TotalEarn"), the boost flags and
// their duration lists (remote, walked cyclically per grant).
// Listens to: MonetizationManager::OnMonetizationEvent (DoubleIncome, Slot,
// Lottery; every other kind is ignored), IncrementalEventController::
// OnExpandPlatform; the keys A and B late in a frame.
// Raises: OnDiamondAmountChanged after every change, OnIncome for every
// rise, OnCustomerAddDiamond after a shop customer has paid. Asks AdsManager for the rewarded
// advertisement of each of its claims and grants only a watched one; drives
// its two boosts' offer buttons, the cylinders' glow and, during the
// all-slots-filled boost, holds the scheduler's double-income countdown.
//
// Its start runs before every other start of the scene (execution order):
// the stored amount must be loaded before anyone refreshes the account,
// or the refresh would store over the saved money.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cutting/income_source.h"
#include "framework/singleton.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/ui/text.h"
#include "remote/monetization_type.h"

namespace Game::Scripts::Play {

class DiamondController : public TovmarGame::Singleton<DiamondController> {
 public:
  using MonetizationType = TovmarGame::Managers::MonetizationType;

  static constexpr std::string_view TotalSpendKey = "TotalSpend";
  static constexpr std::string_view TotalEarnKey = "TotalEarn";
  static constexpr std::string_view CurrentMoneyKey = "Current Money";
  static constexpr std::string_view MinuteKey = "Minute";
  static constexpr std::string_view PlayTransactionKey = "play_transaction";
  static constexpr std::string_view DiamondId = "diamond";
  static constexpr std::string_view DoubleIncomeRewardedEventKey = "double_income_rewarded_event";
  static constexpr std::string_view FullSlotDoubleIncomeEventKey = "full_slot_double_income_event";
  static constexpr std::string_view LotteryEventKey = "lottery_event";

  Platform::Ref<Platform::UI::Text> diamondText;

  static inline Platform::Event<> OnDiamondAmountChanged;
  static inline Platform::Event<> OnCustomerAddDiamond;
  // Every rise of the money, by source (see IncomeScope); a doubled cut
  // coin is raised twice: its own half and the boost's half.
  static inline Platform::Event<float, IncomeSource> OnIncome;

  float bonusPrice = 0;
  float doubleIncomeTime = 0;
  float allFilledEarningTime = 0;

  float DiamondAmount() const { return _diamondAmount; }
  bool IsAsFilledEarning() const { return _isAllFilledEarning; }
  bool IsDoubleIncomeEarning() const { return _isDoubleIncomeEarning; }
  int TotalSpend() const { return _totalSpend; }
  int TotalEarn() const { return _totalEarn; }

  // isDouble is true only for money earned by a cut coin; a running boost
  // doubles it (twice, never four times, with both boosts).
  void ChangeDiamondAmount(float changeAmount, bool isDouble);
  void OnChangeCustomerDiamond();
  // The lottery prize: the current level's last rope earnings times the
  // remote multiplier; never below 0.
  void SetBonusPrice();

  // Claim handlers; each keeps only its own kind.
  void DoubleIncome(MonetizationType type);
  void OnAllSlotFillDoubleIncome(MonetizationType type);
  void OnWinLottery(MonetizationType type);
  // Outcomes of the rewarded advertisement each claim asks for: true only
  // for an advertisement watched to the end.
  void OnDoubleIncomeRewarded(bool finished);
  void OnAllSlotFillRewarded(bool finished);
  void OnLotteryRewarded(bool finished);

  // The slots are no longer all filled: the all-filled doubling ends now,
  // its timer runs on.
  void OnExpandPlatform();

  void CalculateTransaction();
  void TriggerPlayTransaction();
  // The snapshot's text parameters, in order: "Minute", "Current Money",
  // "TotalEarn", "TotalSpend"; floats in the invariant form.
  std::vector<std::pair<std::string, std::string>> PlayTransactionParameters(float minutes) const;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Platform::Routine DoubleIncomeRoutine();
  Platform::Routine AllFilledEarningRoutine();
  void TakeWaitingDurations();
  void AddToTotals(float changeAmount);
  void ReportIncome(float paid, float doubledBy);
  void ShowAmount();

  float _diamondAmount = 0;
  bool _isDoubleIncomeEarning = false;
  bool _isAllFilledEarning = false;
  std::vector<int> _doubleIncomeWaitingDurations;
  int _doubleIncomeWaitingDurationIndex = 0;
  std::vector<int> _allFilledEarningWaitingDurations;
  int _allFilledEarningWaitingDurationIndex = 0;
  int _totalSpend = 0;
  int _totalEarn = 0;
  std::string _label;
};

// The n-th use of a duration list takes element n modulo its length.
int CyclicDuration(const std::vector<int>& durations, int index);

}  // namespace Game::Scripts::Play
