/*
 * Counts the hours since the stored quit time, turns them into an amount and pays it through two
 * event handlers. The order matters: Start fills in the hours, ShowOfflineEarning schedules
 * SetCurrentEarning, and that fixes the whole amount which the pop-up shows and both payments
 * later read. Each payment has its own flag, so one does not block the other. Quitting stores the
 * time from which the next run counts.
 */
#include "persistence/offline_earning_calculator.h"

#include <climits>
#include <cmath>

#include "cutting/diamond_controller.h"
#include "cutting/income_source.h"
#include "levels/game_settings.h"
#include "offers/pop_up_panel.h"
#include "persistence/save_data.h"
#include "platform/core/time.h"
#include "remote/ads_manager.h"
#include "remote/monetization_manager.h"
#include "remote/remote_variable_manager.h"

namespace Game::Scripts::Play {

namespace {

using TovmarGame::Managers::AdsManager;
using TovmarGame::Managers::MonetizationManager;
using TovmarGame::Managers::RemoteVariableManager;
using TovmarGame::Settings::GameSettings;

constexpr const char* kSetCurrentEarning = "SetCurrentEarning";

int OfflineMultiplier() {
  const GameSettings* settings = GameSettings::Current();
  return settings ? settings->offlineEarningMultiply : 1;
}

// Toward zero, held to the int range (an absurd clock must not overflow it).
int WholeEarning(double earning) {
  if (!std::isfinite(earning) || earning <= 0) return 0;
  // Tested before the cast, because converting a double beyond the int range is undefined; 12.9
  // becomes 12.
  if (earning >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(earning);
}

}  // namespace

double CountedOfflineHours(double hours, double invalidHour) {
  // The threshold decides whether hours count but is not subtracted: with a threshold of 2, an
  // absence of 1.9 gives 0 and 5 gives 5.
  if (!std::isfinite(hours) || hours < invalidHour) return 0;
  return hours;
}

void OfflineEarningCalculator::Awake() {
  Singleton::Awake();
  // Registered under the name that ShowOfflineEarning passes to Invoke.
  RegisterMethod(kSetCurrentEarning, [this] { SetCurrentEarning(); });
}

void OfflineEarningCalculator::Start() {
  const DateTime now = Platform::Time::Now();
  // A first run has no stored time: no absence, nothing to offer.
  _lastEntryDateTime = SaveData::Instance()->GetDate(DateTimeKey, now);
  CalculateEarning();
  MonetizationManager::OnMonetizationEvent.Subscribe([this](MonetizationType t) { OfflineMultiply(t); }, this);
  PopUpPanel::HidePopUp.Subscribe([this](MonetizationType t) { OfflineIncome(t); }, this);
}

void OfflineEarningCalculator::OnDestroy() {
  // The handlers capture this and the panel's event is static, so a handler left behind would be
  // called on a destroyed component.
  MonetizationManager::OnMonetizationEvent.UnsubscribeAll(this);
  PopUpPanel::HidePopUp.UnsubscribeAll(this);
}

void OfflineEarningCalculator::CalculateEarning() {
  _dateTimeNow = Platform::Time::Now();
  // Fractions are kept: 90 minutes counts as 1.5 hours, which at 100 an hour earns 150.
  const double hours = std::chrono::duration<double, std::ratio<3600>>(_dateTimeNow - _lastEntryDateTime).count();
  _hours = CountedOfflineHours(hours, RemoteVariableManager::Instance()->offlineEarningInvalidHour);
  const GameSettings* settings = GameSettings::Current();
  offlineEarning = _hours * (settings ? settings->perHourWhenOffline : 0);
}

void OfflineEarningCalculator::ShowOfflineEarning() {
  if (_initialEarning) return;
  // Stays set even if the delayed call finds nothing to offer, so a later call does not schedule
  // again.
  _initialEarning = true;
  Invoke(kSetCurrentEarning, static_cast<float>(RemoteVariableManager::Instance()->offlineEarningShowDuration));
}

void OfflineEarningCalculator::SetCurrentEarning() {
  if (_hours <= 0) return;
  PopUpPanel* panel = PopUpPanel::Current();
  if (!panel) return;
  _lastestOfflineEarning = WholeEarning(offlineEarning);
  // The texts first: a pop-up that waits behind another opens with them set.
  panel->SetOfflineIncome(_lastestOfflineEarning, static_cast<float>(_hours));
  panel->OnShowPopUp(MonetizationType::OfflineIncome);
}

void OfflineEarningCalculator::OfflineMultiply(MonetizationType type) {
  if (type != MonetizationType::OfflineIncome) return;
  AdsManager::Instance()->DisplayRewardedAd(
      EarningPopUpRewardKey, AdsManager::CompletionTo(this, &OfflineEarningCalculator::OnMultipliedRewarded));
}

void OfflineEarningCalculator::OnMultipliedRewarded(bool success) {
  // A failed advertisement leaves the flag clear, so a later success can still pay.
  if (!success || _multipliedPaid) return;
  _multipliedPaid = true;
  // Multiplied as double, since an int product could overflow; 150 with a multiplier of 3 adds 450
  // beside the plain 150.
  const double amount = static_cast<double>(_lastestOfflineEarning) * OfflineMultiplier();
  IncomeScope income(IncomeSource::Offline);
  DiamondController::Instance()->ChangeDiamondAmount(static_cast<float>(amount), false);
  AdsManager::Instance()->RewardedSuccessEvent();
}

void OfflineEarningCalculator::OfflineIncome(MonetizationType type) {
  if (type != MonetizationType::OfflineIncome || _plainPaid) return;
  _plainPaid = true;
  IncomeScope income(IncomeSource::Offline);
  DiamondController::Instance()->ChangeDiamondAmount(static_cast<float>(_lastestOfflineEarning), false);
}

void OfflineEarningCalculator::OnApplicationQuit() {
  _lastEntryDateTime = Platform::Time::Now();
  SaveData::Instance()->SetDate(DateTimeKey, _lastEntryDateTime);
}

}  // namespace Game::Scripts::Play
