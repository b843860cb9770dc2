/*
 * Keeps the player's money: Start loads it, and later changes go through ChangeDiamondAmount,
 * which updates the label, the totals and the store before it tells listeners. Rewarded claims
 * arrive on one monetization event; a handler picks out its own kind and asks for an
 * advertisement, and a finished one pays the lottery prize or starts a boost coroutine. The flags
 * those coroutines set decide whether ChangeDiamondAmount doubles cut-coin money. The duration
 * lists must be filled before a boost is offered or started. A timer that renews itself reports
 * the account to analytics.
 */
#include "cutting/diamond_controller.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "cutting/abbreviation_utility.h"
#include "cutting/cylinder_setter.h"
#include "framework/utilities/invariant_text.h"
#include "framework/utilities/tovmar_logger.h"
#include "cutting/rope_controller.h"
#include "levels/game_settings.h"
#include "levels/level_manager.h"
#include "merge/incremental_event_controller.h"
#include "offers/offer_countdown.h"
#include "offers/pop_up_panel.h"
#include "persistence/save_system.h"
#include "services/analytics_manager.h"
#include "services/game_manager.h"
#include "platform/input/input.h"
#include "platform/services/device_info.h"
#include "platform/services/progress_stores.h"
#include "remote/ads_manager.h"
#include "remote/defaults.h"
#include "remote/monetization_manager.h"
#include "remote/remote_records.h"
#include "remote/remote_variable_manager.h"

namespace Game::Scripts::Play {

namespace {

using TovmarGame::Managers::AdsManager;
using TovmarGame::Managers::LevelManager;
using TovmarGame::Managers::MonetizationManager;
using TovmarGame::Managers::MonetizationType;
using TovmarGame::Managers::PopUpOffer;
using TovmarGame::Managers::RemoteVariableManager;
using TovmarGame::Utilities::AbbreviationUtility;
using TovmarGame::Utilities::InvariantFloat;
using TovmarGame::Utilities::TovmarLogger;

// The whole-number part of a non-negative amount, added to a 32-bit total
// that stops at the largest int instead of overflowing (an idle player
// passes 2^31 earned).
int SaturatingAdd(int total, float amount) {
  // A double holds every 32-bit int exactly, so the limits can be tested before the cast:
  // 2147483000 plus 1000.9 gives 2147484000, which is returned as INT_MAX. The fraction is dropped
  // on each call, so two amounts of 0.9 add nothing.
  const double sum = static_cast<double>(total) + std::trunc(static_cast<double>(amount));
  if (sum >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (sum <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(sum);
}

// The built-in list of a kind, for a remote offers list that lacks it.
std::vector<int> DefaultWaitingDurations(MonetizationType type) {
  // If the built-in text yields no record or no offer of this kind, the result is empty and
  // CyclicDuration turns it into 0 seconds. With several offers of one kind, the last one counts.
  const auto offers = TovmarGame::Managers::ParseRecord<PopUpOffer>(
      TovmarGame::Utilities::Defaults::RewardedPopUpPeriodTimeAndWaitingDuration);
  std::vector<int> durations;
  if (offers)
    for (const auto& offer : offers->offers)
      if (offer.monetizationType == type) durations = offer.waitingDurations;
  return durations;
}

int Whole(float seconds) { return static_cast<int>(seconds); }

}  // namespace

// With {30, 60, 90}, index 4 gives 4 % 3 = 1, so 60. The unsigned cast keeps a negative index
// inside the list, and the test for an empty list prevents a modulo by 0.
int CyclicDuration(const std::vector<int>& durations, int index) {
  if (durations.empty()) return 0;
  return durations[static_cast<uint32_t>(index) % durations.size()];
}

void DiamondController::Start() {
  _diamondAmount = SaveSystem::Instance()->GetFloatDegree(DiamondId);
  // A damaged store must not turn every later sum into NaN.
  if (!std::isfinite(_diamondAmount)) {
    TovmarLogger::LogWarning("stored money is not a number; starting from 0");
    _diamondAmount = 0;
  }

  // The events are given `this` as the owner beside the callback; OnDestroy uses it to remove the
  // subscriptions.
  IncrementalEventController::OnExpandPlatform.Subscribe([this] { OnExpandPlatform(); }, this);
  MonetizationManager::OnMonetizationEvent.Subscribe([this](MonetizationType t) { DoubleIncome(t); }, this);
  MonetizationManager::OnMonetizationEvent.Subscribe([this](MonetizationType t) { OnAllSlotFillDoubleIncome(t); },
                                                     this);
  // Has to run before the two CyclicDuration calls below, which would otherwise read empty lists
  // and offer both boosts with 0 seconds.
  TakeWaitingDurations();

  // Index 0 matches the starting value of the duration index, so the button shows the length that
  // the first grant will really use.
  doubleIncomeTime = static_cast<float>(CyclicDuration(_doubleIncomeWaitingDurations, 0));
  PopUpPanel::SetCurrentOfferButton(MonetizationType::DoubleIncome, doubleIncomeTime);
  allFilledEarningTime = static_cast<float>(CyclicDuration(_allFilledEarningWaitingDurations, 0));
  PopUpPanel::SetCurrentOfferButton(MonetizationType::Slot, allFilledEarningTime);

  MonetizationManager::OnMonetizationEvent.Subscribe([this](MonetizationType t) { OnWinLottery(t); }, this);

  auto& preferences = Platform::Services::Preferences();
  // The totals must be loaded before the first ChangeDiamondAmount: it writes both back, and would
  // replace the stored sums with counts that began at 0.
  _totalEarn = preferences.GetInt(TotalEarnKey, 0);
  _totalSpend = preferences.GetInt(TotalSpendKey, 0);

  CalculateTransaction();
}

void DiamondController::TakeWaitingDurations() {
  const auto& offers = RemoteVariableManager::Instance()->rewardedPopUpPeriodAndWaitingDuration.offers;
  _doubleIncomeWaitingDurations.clear();
  _allFilledEarningWaitingDurations.clear();
  // A kind listed twice keeps the durations of its last entry. The lists are copies, so they stay
  // as they are until this method runs again.
  for (const auto& offer : offers) {
    if (offer.monetizationType == MonetizationType::DoubleIncome) _doubleIncomeWaitingDurations = offer.waitingDurations;
    if (offer.monetizationType == MonetizationType::Slot) _allFilledEarningWaitingDurations = offer.waitingDurations;
  }
  // A remote list without these kinds (or with an empty list) would leave
  // nothing to walk: such a boost plays with its built-in durations.
  if (_doubleIncomeWaitingDurations.empty()) {
    TovmarLogger::LogWarning("no double-income durations in the remote offers; using the built-in ones");
    _doubleIncomeWaitingDurations = DefaultWaitingDurations(MonetizationType::DoubleIncome);
  }
  if (_allFilledEarningWaitingDurations.empty()) {
    TovmarLogger::LogWarning("no all-slots-filled durations in the remote offers; using the built-in ones");
    _allFilledEarningWaitingDurations = DefaultWaitingDurations(MonetizationType::Slot);
  }
}

void DiamondController::ChangeDiamondAmount(float changeAmount, bool isDouble) {
  // A NaN or infinite change (a bad remote factor upstream) would poison the
  // stored money for good.
  if (!std::isfinite(changeAmount)) {
    TovmarLogger::LogWarning("ignored a money change that is not a finite number");
    return;
  }
  // One test covers both boosts, so a coin of 10 pays 20 whether one or both are running. The
  // doubled value is also what reaches the totals below.
  if (isDouble && (_isDoubleIncomeEarning || _isAllFilledEarning)) changeAmount *= 2;

  // The held amount is finite, so the sum can overflow to an infinity but cannot become NaN. For
  // example, 3e38 + 1e38 exceeds the float range and is stored as FLT_MAX; copysign keeps the sign
  // for a negative overflow.
  const float sum = _diamondAmount + changeAmount;
  _diamondAmount = std::isfinite(sum) ? sum : std::copysign(FLT_MAX, sum);
  ShowAmount();
  // The totals go into the same flush as the amount: a kill between two
  // flushes would leave them disagreeing with the money for good.
  AddToTotals(changeAmount);
  auto& preferences = Platform::Services::Preferences();
  preferences.SetInt(TotalSpendKey, _totalSpend);
  preferences.SetInt(TotalEarnKey, _totalEarn);
  SaveSystem::Instance()->SetFloatDegree(DiamondId, _diamondAmount);
  // Raised last, so that listeners find the amount, the label, the totals and the store already up
  // to date.
  OnDiamondAmountChanged.Raise();
}

// Expects the change after doubling. Spending is added as a positive number: a change of -40
// raises _totalSpend by 40. A change of 0 takes the earning branch and adds nothing.
void DiamondController::AddToTotals(float changeAmount) {
  if (changeAmount < 0) {
    _totalSpend = SaturatingAdd(_totalSpend, -changeAmount);
  } else {
    _totalEarn = SaturatingAdd(_totalEarn, changeAmount);
  }
}

// The text is built in a member so that its buffer can be reused from one change to the next.
// Without a label object the text is still built but shown nowhere.
void DiamondController::ShowAmount() {
  // A blank, then the short form.
  _label.clear();
  _label.push_back(' ');
  _label += AbbreviationUtility::AbbreviateNumber(_diamondAmount);
  if (Platform::UI::Text* label = diamondText.get()) label->text = _label;
}

// Moves no money; it only announces the payment.
void DiamondController::OnChangeCustomerDiamond() { OnCustomerAddDiamond.Raise(); }

// Without a level or a rope the previous prize stays in force. OnLotteryRewarded pays whatever
// bonusPrice holds when the advertisement ends, so a call in between changes the payout.
void DiamondController::SetBonusPrice() {
  const TovmarGame::Managers::Level* level = LevelManager::Instance()->CurrentLevel();
  const RopeController* rope = level ? level->ropeController.get() : nullptr;
  if (!rope) {
    TovmarLogger::LogWarning("no rope on the current level; the lottery prize stays " + std::to_string(bonusPrice));
    return;
  }
  // In floats: two large ints would overflow their product. A negative
  // remote multiplier must not turn the prize into a charge.
  const float prize = static_cast<float>(rope->lastEarningPrice) *
                      static_cast<float>(RemoteVariableManager::Instance()->lotteryPriceMultiply);
  // Last earnings of 250 with a multiplier of 3 give 750; with a multiplier of -3 the product is
  // -750 and the prize becomes 0.
  bonusPrice = std::max(prize, 0.0f);
}

void DiamondController::DoubleIncome(MonetizationType type) {
  if (type != MonetizationType::DoubleIncome) return;
  AdsManager::Instance()->DisplayRewardedAd(DoubleIncomeRewardedEventKey,
                                            AdsManager::CompletionTo(this, &DiamondController::OnDoubleIncomeRewarded));
}

void DiamondController::OnAllSlotFillDoubleIncome(MonetizationType type) {
  if (type != MonetizationType::Slot) return;
  AdsManager::Instance()->DisplayRewardedAd(FullSlotDoubleIncomeEventKey,
                                            AdsManager::CompletionTo(this, &DiamondController::OnAllSlotFillRewarded));
}

void DiamondController::OnWinLottery(MonetizationType type) {
  if (type != MonetizationType::Lottery) return;
  AdsManager::Instance()->DisplayRewardedAd(LotteryEventKey, AdsManager::CompletionTo(this, &DiamondController::OnLotteryRewarded));
}

// An unfinished advertisement leaves the duration index alone, so the same length stays on offer
// for the next claim.
void DiamondController::OnDoubleIncomeRewarded(bool finished) {
  if (!finished) return;
  StartCoroutine(DoubleIncomeRoutine());
  AdsManager::Instance()->RewardedSuccessEvent();
}

void DiamondController::OnAllSlotFillRewarded(bool finished) {
  if (!finished) return;
  StartCoroutine(AllFilledEarningRoutine());
  AdsManager::Instance()->RewardedSuccessEvent();
}

void DiamondController::OnLotteryRewarded(bool finished) {
  if (!finished) return;
  // Passes false so that a running boost does not double the prize.
  ChangeDiamondAmount(bonusPrice, false);
  AdsManager::Instance()->RewardedSuccessEvent();
}

// The index moves on before the wait, so the code after the wait can offer the next length. With
// {30, 60}, the first grant runs 30 seconds and then the button shows 60; the second runs 60 and
// the button returns to 30.
Platform::Routine DiamondController::DoubleIncomeRoutine() {
  _isDoubleIncomeEarning = true;
  doubleIncomeTime = static_cast<float>(CyclicDuration(_doubleIncomeWaitingDurations, _doubleIncomeWaitingDurationIndex));
  ++_doubleIncomeWaitingDurationIndex;
  PopUpPanel::StartCurrentCountDown(MonetizationType::DoubleIncome);
  CylinderSetter::Instance()->OnFullFill(doubleIncomeTime);
  co_await Platform::WaitForSeconds(doubleIncomeTime);
  _isDoubleIncomeEarning = false;
  doubleIncomeTime = static_cast<float>(CyclicDuration(_doubleIncomeWaitingDurations, _doubleIncomeWaitingDurationIndex));
  PopUpPanel::SetCurrentOfferButton(MonetizationType::DoubleIncome, doubleIncomeTime);
}

// Walks its own list in the same way as DoubleIncomeRoutine, but holds the double-income countdown
// for as long as it runs. PauseDoubleIncome and PlayDoubleIncome must stay paired around the wait,
// or that countdown would remain stopped.
Platform::Routine DiamondController::AllFilledEarningRoutine() {
  _isAllFilledEarning = true;
  OfferCountdown::Instance()->PauseDoubleIncome();
  allFilledEarningTime =
      static_cast<float>(CyclicDuration(_allFilledEarningWaitingDurations, _allFilledEarningWaitingDurationIndex));
  ++_allFilledEarningWaitingDurationIndex;
  PopUpPanel::StartCurrentCountDown(MonetizationType::Slot);
  CylinderSetter::Instance()->OnFullFill(allFilledEarningTime);
  if (PopUpPanel* panel = PopUpPanel::Current())
    panel->SetAndShowAndStartCountDown(MonetizationType::Slot, Whole(allFilledEarningTime));
  co_await Platform::WaitForSeconds(allFilledEarningTime);
  // OnExpandPlatform may have cleared the flag already; the rest of the routine is still needed to
  // resume the countdown and offer the next length.
  _isAllFilledEarning = false;
  OfferCountdown::Instance()->PlayDoubleIncome();
  allFilledEarningTime =
      static_cast<float>(CyclicDuration(_allFilledEarningWaitingDurations, _allFilledEarningWaitingDurationIndex));
  PopUpPanel::SetCurrentOfferButton(MonetizationType::Slot, allFilledEarningTime);
}

// Clears only the flag and leaves the coroutine running, because its last steps release the paused
// double-income countdown.
void DiamondController::OnExpandPlatform() {
  if (_isAllFilledEarning) _isAllFilledEarning = false;
}

void DiamondController::CalculateTransaction() {
  const auto* settings = TovmarGame::Settings::GameSettings::Current();
  if (!settings) {
    TovmarLogger::LogWarning("no GameSettings asset; the play-transaction snapshot is off");
    return;
  }
  // A period of 0 would send a snapshot every frame for ever.
  if (settings->playTransactionDuration <= 0) {
    TovmarLogger::LogWarning("GameSettings.playTransactionDuration is not positive; the snapshot is off");
    return;
  }
  // Arms a single period; TriggerPlayTransaction calls this method again, and that is what makes
  // the snapshot repeat.
  Invoke("TriggerPlayTransaction", static_cast<float>(settings->playTransactionDuration),
         [this] { TriggerPlayTransaction(); });
}

void DiamondController::TriggerPlayTransaction() {
  // Renews the timer before sending. The settings are read again each time, so a changed duration
  // applies from the next period and a duration of 0 ends the chain.
  CalculateTransaction();
  const float minutes = TovmarGame::Managers::GameManager::Instance()->GetPlayTime();
  TovmarGame::Managers::AnalyticsManager::Instance()->SendEvent(PlayTransactionKey, PlayTransactionParameters(minutes));
}

// TotalEarnKey and TotalSpendKey are also the keys of the stored totals. Renaming them for the
// report would make Start look under new keys and begin both totals at 0.
std::vector<std::pair<std::string, std::string>> DiamondController::PlayTransactionParameters(float minutes) const {
  return {
      {std::string(MinuteKey), InvariantFloat(minutes)},
      {std::string(CurrentMoneyKey), InvariantFloat(_diamondAmount)},
      {std::string(TotalEarnKey), std::to_string(_totalEarn)},
      {std::string(TotalSpendKey), std::to_string(_totalSpend)},
  };
}

void DiamondController::LateUpdate() {
  // Developer shortcuts: a million, or down to exactly 1. Only on a developer
  // device: one stray B would wipe a player's money for good.
  const bool a = Platform::Input::GetKeyDown(Platform::KeyCode::A);
  // A wins when both keys go down in the same frame, so only one change is made.
  const bool b = !a && Platform::Input::GetKeyDown(Platform::KeyCode::B);
  if (!(a || b) || !Platform::DeviceInfo::Current().developerMode()) return;
  // The shortcuts use the normal path, so they count in the totals too: B at 500 makes a change of
  // -499, leaves 1 and adds 499 to _totalSpend.
  if (a) ChangeDiamondAmount(1000000, false);
  else ChangeDiamondAmount(-(_diamondAmount - 1), false);
}

// The callbacks capture `this` and the events are static, so they can outlive this object; a
// subscription left behind would call into a destroyed controller.
void DiamondController::OnDestroy() {
  IncrementalEventController::OnExpandPlatform.UnsubscribeAll(this);
  MonetizationManager::OnMonetizationEvent.UnsubscribeAll(this);
}

}  // namespace Game::Scripts::Play
