/*
 * Drives the knife up and down between two heights and pauses it at each turn. LateUpdate turns
 * it, moves it and then adjusts _speed: a tap pulls it towards _boostedSpeed, and idle time pulls
 * it back to DecreasedSpeed(). The trails and the tap hint follow the same tapping. Two rewarded
 * boosts run as coroutines beside this loop and take their lengths in turn from remote lists.
 */
#include "cutting/knife_movement.h"

#include <algorithm>

#include "cutting/diamond_controller.h"
#include "framework/input/universal_input.h"
#include "levels/game_settings.h"
#include "levels/panels/game_panel.h"
#include "merge/incremental_event_controller.h"
#include "offers/pop_up_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "remote/ads_manager.h"
#include "remote/monetization_manager.h"
#include "remote/remote_variable_manager.h"
#include "services/feedback_manager.h"
#include "services/game_manager.h"
#include "services/menu_manager.h"

namespace Game::Scripts::Play {

using TovmarGame::Managers::AdsManager;
using TovmarGame::Managers::MonetizationManager;
using TovmarGame::Managers::MonetizationType;
using TovmarGame::Managers::RemoteVariableManager;
using TovmarGame::Settings::GameSettings;
using TovmarGame::Utilities::UniversalInput;

namespace {

constexpr float kTurnPause = 0.8f;
// Seconds after a tap during which the speed is kept.
constexpr float kTapGrace = 0.5f;
// Share of the remaining gap closed by one step: from 0.1 towards 0.2, a first tap gives 0.16 and
// a second 0.184, so the target is approached but not passed.
constexpr float kTapPull = 0.6f;
constexpr float kTrailFade = 0.1f;

float DownPoint() {
  const GameSettings* settings = GameSettings::Current();
  return settings ? settings->downPoint : 0.0f;
}

}  // namespace

float KnifeMovement::UpPoint() const { return peakPoint ? peakPoint->transform()->position().y : 0.0f; }

void KnifeMovement::Start() {
  _secondaryTimeFactor = 1;
  _boostedSpeed = 0.2f;
  // The knife stands still for the first 0.8 seconds, as it does after each turn.
  StartCoroutine(PauseRoutine());
  IncrementalEventController::OnSpeed.Subscribe([this] { OnIncreaseSpeed(); }, this);
  MonetizationManager::OnMonetizationEvent.Subscribe([this](MonetizationType t) { OnAutoClick(t); }, this);
  MonetizationManager::OnMonetizationEvent.Subscribe([this](MonetizationType t) { OnSpeedBoost(t); }, this);
  // Must come before the CyclicDuration calls, which give 0 for an empty list.
  TakeWaitingDurations();
  autoClickDuration = static_cast<float>(CyclicDuration(_autoClickWaitingDurations, 0));
  PopUpPanel::SetCurrentOfferButton(MonetizationType::AutoTap, autoClickDuration);
  knifeSpeedDuration = static_cast<float>(CyclicDuration(_knifeSpeedWaitingDurations, 0));
  PopUpPanel::SetCurrentOfferButton(MonetizationType::KnifeSpeed, knifeSpeedDuration);
}

void KnifeMovement::OnDestroy() {
  IncrementalEventController::OnSpeed.UnsubscribeAll(this);
  MonetizationManager::OnMonetizationEvent.UnsubscribeAll(this);
}

void KnifeMovement::OnAutoClick(MonetizationType type) {
  if (type != MonetizationType::AutoTap) return;
  AdsManager::Instance()->DisplayRewardedAd(AutoClickEventKey, AdsManager::CompletionTo(this, &KnifeMovement::OnAutoClickRewarded));
}

void KnifeMovement::OnSpeedBoost(MonetizationType type) {
  if (type != MonetizationType::KnifeSpeed) return;
  AdsManager::Instance()->DisplayRewardedAd(KnifeSpeedEventKey, AdsManager::CompletionTo(this, &KnifeMovement::OnSpeedBoostRewarded));
}

void KnifeMovement::TakeWaitingDurations() {
  const auto& offers = RemoteVariableManager::Instance()->rewardedPopUpPeriodAndWaitingDuration.offers;
  for (const auto& offer : offers) {
    if (offer.monetizationType == MonetizationType::AutoTap) _autoClickWaitingDurations = offer.waitingDurations;
    if (offer.monetizationType == MonetizationType::KnifeSpeed) _knifeSpeedWaitingDurations = offer.waitingDurations;
  }
}

// The turn checks see the position left by the previous move, so the knife can pass a limit by one
// step before it turns. An auto-click ends the method early, which ignores taps and holds the
// speed. A finger that stays down neither speeds the knife up nor lets SlowDown run.
void KnifeMovement::LateUpdate() {
  TurnAtTop();
  TurnAtBottom();
  MoveCharacter();
  if (_isAutoClick) return;
  if (UniversalInput::touchCount() > 0) {
    if (UniversalInput::GetTouch(0).phase == Platform::TouchPhase::Ended) HandleTap();
  } else {
    SlowDown();
  }
  _speed = std::clamp(_speed, DecreasedSpeed(), _boostedSpeed);
}

void KnifeMovement::TurnAtTop() {
  if (!isUp || transform()->position().y < UpPoint()) return;
  OnStartDownMove.Raise();
  // Flipping the direction here stops the check from firing again while the knife still stands at
  // or above the peak during the pause.
  isUp = false;
  StartCoroutine(PauseRoutine());
}

void KnifeMovement::TurnAtBottom() {
  const float downPoint = DownPoint();
  Platform::Vector3 p = transform()->position();
  if (isUp || p.y >= downPoint) return;
  OnStartUpMove.Raise();
  isUp = true;
  // Puts the knife back on the limit, so each upward stroke starts from the same height however
  // far the last step went.
  p.y = downPoint;
  transform()->SetPosition(p);
  StartCoroutine(PauseRoutine());
}

void KnifeMovement::MoveCharacter() {
  _factor = isUp ? 1 : -1;
  const float delta = Platform::Time::deltaTime();
  // _timeFactor is 0 during a pause, which makes the whole step 0. With a speed of 0.2, a frame of
  // 0.02 seconds and the other factors at 1, a downward step is -0.004.
  const float step = _timeFactor * (delta * (_speed * static_cast<float>(_factor))) * BoostFactor() *
                     static_cast<float>(_secondaryTimeFactor);
  Platform::Vector3 p = transform()->position();
  p.y += step;
  transform()->SetPosition(p);
}

void KnifeMovement::HandleTap() {
  TovmarGame::Managers::FeedbackManager::Instance()->GenerateHaptic(TovmarGame::Managers::HapticType::MediumImpact);
  _timeLeft = kTapGrace;
  _speed += (_boostedSpeed - _speed) * kTapPull;
  _lifeTime += (1.0f - _lifeTime) * kTapPull;
  SetTapHintVisible(false);
  ApplyTrailLifeTime();
}

void KnifeMovement::SlowDown() {
  // The grace time set by HandleTap runs out first. After that _timeLeft is put back to 0 each
  // time, so the next idle frame goes below 0 at once and the slowing continues.
  _timeLeft -= Platform::Time::deltaTime();
  if (_timeLeft >= 0) return;
  const float half = DecreasedSpeed();
  _speed += (half - _speed) * kTapPull;
  // The exact comparison can succeed because a pull of 0.6 closes more than half of the gap, so
  // rounding finally lands on the target. A pull below 0.5 could stall just short of it, and the
  // hint would not appear.
  if (_speed == half) SetTapHintVisible(true);
  _timeLeft = 0;
  _lifeTime += (0.0f - _lifeTime) * kTrailFade;
  ApplyTrailLifeTime();
}

void KnifeMovement::ApplyTrailLifeTime() {
  for (auto& trail : trailsParent)
    if (trail) trail->time = _lifeTime;
}

void KnifeMovement::SetTapHintVisible(bool visible) {
  const TovmarGame::UI::GamePanel* panel = TovmarGame::Managers::MenuManager::Instance()->GamePanel();
  if (panel && panel->tutorialPanel) panel->tutorialPanel->SetActive(visible);
}

Platform::Routine KnifeMovement::PauseRoutine() {
  _timeFactor = 0;
  co_await Platform::WaitForSeconds(kTurnPause);
  _timeFactor = 1;
}

// Without a finished advertisement the duration index does not move, so the offered length stays
// the same.
void KnifeMovement::OnAutoClickRewarded(bool finished) {
  if (!finished) return;
  StartCoroutine(AutoClickRoutine());
  AdsManager::Instance()->RewardedSuccessEvent();
}

void KnifeMovement::OnSpeedBoostRewarded(bool finished) {
  if (!finished) return;
  StartCoroutine(SpeedBoostRoutine());
  AdsManager::Instance()->RewardedSuccessEvent();
}

Platform::Routine KnifeMovement::AutoClickRoutine() {
  _isAutoClick = true;
  // Set once is enough: LateUpdate returns before SlowDown and the clamp while _isAutoClick is
  // true.
  _speed = _boostedSpeed;
  autoClickDuration = static_cast<float>(CyclicDuration(_autoClickWaitingDurations, _autoClickWaitingDurationIndex));
  ++_autoClickWaitingDurationIndex;
  PopUpPanel::StartCurrentCountDown(MonetizationType::AutoTap);
  TovmarGame::Managers::GameManager::Instance()->ShowAutoTapFeedback();
  co_await Platform::WaitForSeconds(autoClickDuration);
  _isAutoClick = false;
  // Drops straight to the lower bound, so the player has to tap again to regain speed.
  _speed = DecreasedSpeed();
  TovmarGame::Managers::GameManager::Instance()->HideAutoTapFeedback();
  autoClickDuration = static_cast<float>(CyclicDuration(_autoClickWaitingDurations, _autoClickWaitingDurationIndex));
  PopUpPanel::SetCurrentOfferButton(MonetizationType::AutoTap, autoClickDuration);
}

// Taps and slowing go on as usual during this boost, since LateUpdate does not test its flag. The
// index advances before the wait, so the button afterwards offers the next length.
Platform::Routine KnifeMovement::SpeedBoostRoutine() {
  _isSpeedBoost = true;
  knifeSpeedDuration =
      static_cast<float>(CyclicDuration(_knifeSpeedWaitingDurations, _knifeSpeedWaitingDurationIndex));
  ++_knifeSpeedWaitingDurationIndex;
  PopUpPanel::StartCurrentCountDown(MonetizationType::KnifeSpeed);
  co_await Platform::WaitForSeconds(knifeSpeedDuration);
  _isSpeedBoost = false;
  knifeSpeedDuration =
      static_cast<float>(CyclicDuration(_knifeSpeedWaitingDurations, _knifeSpeedWaitingDurationIndex));
  PopUpPanel::SetCurrentOfferButton(MonetizationType::KnifeSpeed, knifeSpeedDuration);
}

}  // namespace Game::Scripts::Play
