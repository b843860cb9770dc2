/*
 * Turns waiting time into offers: each timed offer is a tween whose completion opens its pop-up
 * through PopUpPanel. OnLevelStart delays Init, which copies the remote periods, reads the stored
 * first-time flags, kills the tweens of an earlier level and then starts the countdowns and the
 * interstitial wait. Pausing is unconditional, but resuming asks IsHeld, so overlapping reasons to
 * wait need no counter. The interstitial wait is a separate delayed call that starts again after
 * each advertisement and is not paused with the tweens.
 */
#include "offers/offer_countdown.h"

#include <string>

#include "cutting/diamond_controller.h"
#include "framework/utilities/invariant_text.h"
#include "framework/utilities/tovmar_logger.h"
#include "offers/pop_up_panel.h"
#include "platform/core/tween_manager.h"
#include "platform/services/progress_stores.h"
#include "remote/ads_manager.h"
#include "remote/remote_variable_manager.h"
#include "services/analytics_manager.h"
#include "services/game_manager.h"
#include "shop/scene_changer.h"

namespace Game::Scripts::Play {

namespace {

using TovmarGame::Managers::AdsManager;
using TovmarGame::Managers::MonetizationType;
using TovmarGame::Managers::RemoteVariableManager;
using TovmarGame::Utilities::InvariantFloat;
using TovmarGame::Utilities::TovmarLogger;

// The end value only gives the tween something to reach; the period sets the time. With a period
// of 50 s the value climbs by 2 a second.
constexpr float kCountdownEnd = 100;

bool Stored(std::string_view key) { return Platform::Services::Preferences().GetInt(std::string(key), 0) == 1; }

void Store(std::string_view key) {
  Platform::Services::Preferences().SetInt(std::string(key), 1);
  Platform::Services::Flush();
}

PopUpPanel* Panel() { return PopUpPanel::Current(); }

void ShowPopUp(MonetizationType kind) {
  if (PopUpPanel* panel = Panel()) panel->OnShowPopUp(kind);
}

}  // namespace

void OfferCountdown::Start() {
  PopUpPanel::OnPauseGame.Subscribe([this] { PauseCountDown(); }, this);
  PopUpPanel::OnResumeGame.Subscribe([this] { PlayCountDown(); }, this);
  // No offer comes up while the player is in the shop.
  SceneChanger::OnGetBottomScene.Subscribe([this] { PauseCountDown(); }, this);
  SceneChanger::OnGetTopScene.Subscribe([this] { PlayCountDown(); }, this);
}

void OfferCountdown::OnDestroy() {
  PopUpPanel::OnPauseGame.UnsubscribeAll(this);
  PopUpPanel::OnResumeGame.UnsubscribeAll(this);
  SceneChanger::OnGetBottomScene.UnsubscribeAll(this);
  SceneChanger::OnGetTopScene.UnsubscribeAll(this);
}

void OfferCountdown::OnLevelStart() { Invoke("Init", InitDelay, [this] { Init(); }); }

void OfferCountdown::Init() {
  const RemoteVariableManager* remote = RemoteVariableManager::Instance();
  _interDurations = remote->interDurations;
  _interDurationsCount = static_cast<int>(_interDurations.durations.size());

  // Emptied first, because a kind absent from the new remote offers must not keep the periods of
  // the level before; an empty list means no countdown.
  _autoTapDurations.clear();
  _doubleIncomeDurations.clear();
  _speedUpDurations.clear();
  _lotteryDurations.clear();
  for (const auto& offer : remote->rewardedPopUpPeriodAndWaitingDuration.offers) {
    switch (offer.monetizationType) {
      case MonetizationType::AutoTap: _autoTapDurations = offer.periodTimes; break;
      case MonetizationType::DoubleIncome: _doubleIncomeDurations = offer.periodTimes; break;
      case MonetizationType::KnifeSpeed: _speedUpDurations = offer.periodTimes; break;
      case MonetizationType::Lottery: _lotteryDurations = offer.periodTimes; break;
      case MonetizationType::CoinOffer:
      case MonetizationType::DoubleKnife:
      case MonetizationType::OfflineIncome:
      case MonetizationType::Slot: break;
      default:
        TovmarLogger::LogError("an offer of unknown kind " + std::to_string(static_cast<int>(offer.monetizationType)) +
                               " in the remote offers; no offer countdown and no interstitial this level");
        return;
    }
  }

  // These three stay as read here even when an offer is shown and stored later in the level.
  // CallOfferButtonTrigger relies on that: it shows the buttons of offers seen before this Init,
  // while the button of a first pop-up is shown by the panel when that pop-up closes.
  _didShowAutoTap = Stored(DidShowAutoTapKey);
  _didShowDoubleIncome = Stored(DidShowDoubleIncomeKey);
  _didShowSpeedUp = Stored(DidShowSpeedUpKey);

  // A level started again starts afresh: the old countdowns and the old
  // interstitial wait would otherwise run on beside the new ones.
  for (Platform::Tween* t : {&_autoTapTween, &_doubleIncomeTween, &_speedUpTween, &_lotteryTween}) t->Kill();
  CancelInvoke("TriggerInter");
  _initialized = true;

  CalculateInterDurationAndCall();
  TriggerLottery();
  if (!_didShowAutoTap) TriggerAutoTap();
  if (!_didShowDoubleIncome) TriggerDoubleIncome();
  if (!_didShowSpeedUp) TriggerSpeedUp();
  Invoke("CallOfferButtonTrigger", OfferButtonDelay, [this] { CallOfferButtonTrigger(); });
}

// Only the first entry of periodTimes is used. The end handler is passed as a member pointer so
// that the four offers share this one setup.
Platform::Tween OfferCountdown::Countdown(const std::vector<int>& periodTimes, const char* kind, float& value,
                                          void (OfferCountdown::*onEnd)()) {
  if (periodTimes.empty()) {
    TovmarLogger::LogWarning(std::string("no period for the ") + kind + " offer in the remote offers; it never comes up");
    return {};
  }
  value = 0;
  // The tween reads and writes through this pointer while it runs, so value must be a field of
  // this object, not a local of the caller.
  float* target = &value;
  Platform::Ref<OfferCountdown> self(this);
  Platform::Tween tween =
      Platform::Tweens::To(
          this, [target] { return *target; }, [target](float v) { *target = v; }, kCountdownEnd,
          static_cast<float>(periodTimes[0]))
          .OnComplete([self, onEnd] {
            if (OfferCountdown* live = self.get()) (live->*onEnd)();
          });
  // Started under an open pop-up (the offline earnings') or in the shop:
  // it waits like the others.
  if (IsHeld()) tween.Pause();
  return tween;
}

void OfferCountdown::TriggerAutoTap() {
  _autoTapTween = Countdown(_autoTapDurations, "AutoTap", _autoTapFloat, &OfferCountdown::OnAutoTapEnd);
}

void OfferCountdown::TriggerDoubleIncome() {
  _doubleIncomeTween =
      Countdown(_doubleIncomeDurations, "DoubleIncome", _doubleIncomeFloat, &OfferCountdown::OnDoubleIncomeEnd);
  if (_doubleIncomeHeld) _doubleIncomeTween.Pause();
}

void OfferCountdown::TriggerSpeedUp() {
  _speedUpTween = Countdown(_speedUpDurations, "KnifeSpeed", _speedUpFloat, &OfferCountdown::OnSpeedUpEnd);
}

void OfferCountdown::TriggerLottery() {
  _lotteryTween = Countdown(_lotteryDurations, "Lottery", _lotteryFloat, &OfferCountdown::OnLotteryEnd);
}

void OfferCountdown::OnAutoTapEnd() {
  // Asks the store again instead of _didShowAutoTap, which still holds what Init read. The offer
  // is stored as shown once its pop-up is requested, even if the panel only put it in the queue.
  // The other two stored offers work the same way.
  if (Stored(DidShowAutoTapKey)) return;
  ShowPopUp(MonetizationType::AutoTap);
  Store(DidShowAutoTapKey);
}

void OfferCountdown::OnDoubleIncomeEnd() {
  if (Stored(DidShowDoubleIncomeKey)) return;
  ShowPopUp(MonetizationType::DoubleIncome);
  Store(DidShowDoubleIncomeKey);
}

void OfferCountdown::OnSpeedUpEnd() {
  if (Stored(DidShowSpeedUpKey)) return;
  ShowPopUp(MonetizationType::KnifeSpeed);
  Store(DidShowSpeedUpKey);
}

void OfferCountdown::OnLotteryEnd() {
  // Init does not clear this flag, so a level started again counts down again but brings no second
  // lottery.
  if (_didShowLottery) return;
  _didShowLottery = true;
  DiamondController* account = DiamondController::Instance();
  // The price has to be set before the panel reads bonusPrice, and its text before the pop-up
  // appears.
  account->SetBonusPrice();
  if (PopUpPanel* panel = Panel()) panel->SetLotteryPrice(account->bonusPrice);
  ShowPopUp(MonetizationType::Lottery);
}

void OfferCountdown::CallOfferButtonTrigger() {
  PopUpPanel* panel = Panel();
  if (!panel) return;
  if (_didShowAutoTap) panel->ShowOfferButton(MonetizationType::AutoTap);
  if (_didShowDoubleIncome) panel->ShowOfferButton(MonetizationType::DoubleIncome);
  if (_didShowSpeedUp) panel->ShowOfferButton(MonetizationType::KnifeSpeed);
}

void OfferCountdown::CalculateInterDurationAndCall() {
  if (!RemoteVariableManager::Instance()->interIsActivate) return;
  // Before the first initialisation there is no list to walk (and no timer
  // to push back): the initialisation starts the timer itself.
  if (_interDurationsCount == 0) return;
  // The index only grows and the remainder wraps it: with waits 30, 60, 90, successive calls take
  // 30, 60, 90, 30. Init does not reset it, so a new level carries on in the list, and each
  // restart by CancelInterInvokeAndRecall uses up an entry too.
  const int wait = _interDurations.durations[static_cast<size_t>(_activeInterDurationIndex % _interDurationsCount)];
  ++_activeInterDurationIndex;
  Invoke("TriggerInter", static_cast<float>(wait), [this] { TriggerInter(); });
}

void OfferCountdown::TriggerInter() {
  InterEvent(JourneyCompletedKey);
  Platform::Ref<OfferCountdown> self(this);
  // The next wait starts when the advertisement reports back, not before, and whatever the passed
  // bool says, so one bad result does not end the series. The Ref covers this object being
  // destroyed in the meantime.
  AdsManager::Instance()->DisplayInterstitialAd([self](bool) {
    if (!self) return;
    self->CalculateInterDurationAndCall();
    self->InterEvent(JourneyStartedKey);
  });
}

void OfferCountdown::CancelInterInvokeAndRecall() {
  // Without the cancel the old wait would stay pending beside the new one, and two series of
  // interstitials would run.
  CancelInvoke("TriggerInter");
  CalculateInterDurationAndCall();
}

void OfferCountdown::InterEvent(std::string_view eventName) {
  const float money = DiamondController::Instance()->DiamondAmount();
  const float minutes = TovmarGame::Managers::GameManager::Instance()->GetPlayTime();
  TovmarGame::Managers::AnalyticsManager::Instance()->SendEvent(
      eventName, {{std::string(TotalCurrencyKey), InvariantFloat(money)}, {std::string(PlayTimeKey), InvariantFloat(minutes)}});
}

void OfferCountdown::PauseCountDown() {
  for (Platform::Tween* t : {&_autoTapTween, &_doubleIncomeTween, &_speedUpTween, &_lotteryTween}) t->Pause();
}

bool OfferCountdown::IsHeld() const {
  if (!SceneChanger::IsTopShown()) return true;
  const PopUpPanel* panel = PopUpPanel::Current();
  return panel && panel->ActivePopUp().has_value();
}

// Relies on PopUpPanel clearing its active pop-up before it raises OnResumeGame; in the other
// order IsHeld would still be true and nothing would resume.
void OfferCountdown::PlayCountDown() {
  // Every hold must be over: a pop-up closed in the shop, or the cutting
  // line shown again under an open pop-up, leaves the countdowns held.
  if (IsHeld()) return;
  for (Platform::Tween* t : {&_autoTapTween, &_speedUpTween, &_lotteryTween}) t->Play();
  if (!_doubleIncomeHeld) _doubleIncomeTween.Play();
}

void OfferCountdown::PauseDoubleIncome() {
  // The flag outlasts the pause: PlayCountDown and TriggerDoubleIncome consult it, so closing a
  // pop-up does not resume this countdown.
  _doubleIncomeHeld = true;
  _doubleIncomeTween.Pause();
}

void OfferCountdown::PlayDoubleIncome() {
  _doubleIncomeHeld = false;
  // If a pop-up or the shop still holds the countdowns, only the flag is cleared, and
  // PlayCountDown resumes the tween later.
  if (!IsHeld()) _doubleIncomeTween.Play();
}

}  // namespace Game::Scripts::Play
