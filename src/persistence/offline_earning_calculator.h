#pragma once
// Money earned while the game was closed. The time of leaving is stored on
// quit; when the scene starts the hours since then are counted (nothing
// below the remote threshold, no upper limit) at perHourWhenOffline each.
// Some seconds after the first advertisement is loaded the pop-up offers
// the amount: closing it pays the plain amount, and a watched
// advertisement adds offlineEarningMultiply times it.
//
// Owns: the stored time of leaving ("date_time_key" in the save file), the
// hours and earning counted at start, whether the pop-up was scheduled and
// what was paid in this run.
// Listens to: MonetizationManager::OnMonetizationEvent (OfflineIncome: the
// advertisement), PopUpPanel::HidePopUp (OfflineIncome: the plain amount).
// Calls: the pop-up panel, AdsManager, the money account.
#include <chrono>
#include <string_view>

#include "framework/singleton.h"
#include "remote/monetization_type.h"

namespace Game::Scripts::Play {

class OfflineEarningCalculator : public TovmarGame::Singleton<OfflineEarningCalculator> {
 public:
  using MonetizationType = TovmarGame::Managers::MonetizationType;
  using DateTime = std::chrono::system_clock::time_point;

  static constexpr std::string_view DateTimeKey = "date_time_key";
  static constexpr std::string_view EarningPopUpRewardKey = "earning_pop_up_reward";

  double offlineEarning = 0;

  // The live component, never created.
  static OfflineEarningCalculator* Current() { return _instance.get(); }

  // Schedules the pop-up, once per run (the ads manager, on every loaded
  // advertisement).
  void ShowOfflineEarning();
  // Shows the pop-up, when there is something to offer.
  void SetCurrentEarning();
  void OfflineMultiply(MonetizationType type);
  void OfflineIncome(MonetizationType type);

  double Hours() const { return _hours; }
  int OfferedEarning() const { return _lastestOfflineEarning; }
  bool IsScheduled() const { return _initialEarning; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void CalculateEarning();
  void OnMultipliedRewarded(bool success);

  DateTime _dateTimeNow{};
  DateTime _lastEntryDateTime{};
  int _lastestOfflineEarning = 0;
  double _hours = 0;
  bool _initialEarning = false;
  // Each amount is paid at most once a run, however often a close is heard.
  bool _plainPaid = false;
  bool _multipliedPaid = false;
};

// The counted hours of an absence: h, or 0 when h is below the threshold
// (a clock set back gives a negative h, so 0 too).
double CountedOfflineHours(double hours, double invalidHour);

}  // namespace Game::Scripts::Play
