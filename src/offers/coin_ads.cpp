#include "offers/coin_ads.h"

#include "cutting/coin_type.h"
#include "cutting/coin_wrapper.h"
#include "cutting/pipe_wrapper_movement.h"
#include "offers/level_pop_up_manager.h"
#include "offers/pop_up_panel.h"
#include "platform/core/easing.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/tween_manager.h"

namespace Game::Scripts::Play {

void CoinAds::Awake() {
  _pauseToken = PopUpPanel::OnPauseGame.Subscribe([this] { OnPause(); }, this);
  _resumeToken = PopUpPanel::OnResumeGame.Subscribe([this] { OnResume(); }, this);
}

void CoinAds::OnDestroy() {
  // Every coin in play listens: a walk over all their handlers for each
  // coin that goes adds up, while its own two tokens are found by halves.
  if (Platform::EventsFindTokensByHalves()) {
    PopUpPanel::OnPauseGame.Unsubscribe(_pauseToken);
    PopUpPanel::OnResumeGame.Unsubscribe(_resumeToken);
  } else {
    PopUpPanel::OnPauseGame.UnsubscribeAll(this);
    PopUpPanel::OnResumeGame.UnsubscribeAll(this);
  }
  _fillTween.Kill();
}

bool CoinAds::IsFrontCoin() const {
  const CoinWrapper* coin = coinWrapper.get();
  if (!coin) return false;
  if (coin->isSelected) return true;
  // While the pipe makes it, the first coin is front before it is marked.
  const PipeWrapperMovement* pipe = coin->PipeWrapper();
  return pipe && pipe->ReturnFirstItem() == coin;
}

void CoinAds::CanCutItem(bool isSet) {
  _isTouched = isSet;
  if (Platform::Collider* tap = adsCollider.get()) tap->SetEnabled(!isSet);
  for (auto& point : cutPoints)
    if (point) point->SetEnabled(isSet);
  if (isSet) {
    // A claimed coin's countdown ends here: nothing of it may remove the pipe.
    if (_countDown) StopCoroutine(_countDown);
    _countDown = {};
    _fillTween.Kill();
  } else {
    StartCountDown();
  }
  if (Platform::GameObject* overlay = adsItems.get()) overlay->SetActive(!isSet && IsFrontCoin());
}

void CoinAds::StartCountDown() {
  if (_countDown) StopCoroutine(_countDown);
  _countDown = StartCoroutine(PopUpCountDown());
}

void CoinAds::SetFill(float fill) {
  _fill = fill;
  if (Platform::GameObject* bar = fillImage.get()) {
    Platform::Transform* t = bar->transform();
    Platform::Vector3 scale = t->localScale();
    scale.x = fill;
    t->SetLocalScale(scale);
    // Emptied from the right: the bar keeps its left end.
    Platform::Vector3 position = t->localPosition();
    position.x = (fill - 1.0f) * 0.5f;
    t->SetLocalPosition(position);
  }
}

Platform::Routine CoinAds::PopUpCountDown() {
  SetFill(1);
  _fillTween.Kill();
  _fillTween = Platform::Tweens::To(
                   this, [this] { return _fill; }, [this](float v) { SetFill(v); }, 0.0f, FillSeconds)
                   .SetEase(Platform::Ease::Linear);
  co_await Platform::WaitForSeconds(CountDownSeconds);
  // Every coin of the pipe counts down; the front one acts first and the
  // pipe goes with the others before they act.
  if (!IsFrontCoin()) co_await Platform::NextFrame{};
  if (_isTouched) co_return;
  CoinWrapper* coin = coinWrapper.get();
  PipeWrapperMovement* pipe = coin ? coin->PipeWrapper() : nullptr;
  if (!pipe || pipe->coinType != CoinType::AdsCoin) co_return;
  if (LevelPopUpManager* timers = LevelPopUpManager::Current())
    timers->CalculateDurationIndexAndCall(LevelPopUpType::RandomSpawner);
  pipe->KillParentItem();
}

void CoinAds::OnHitItem() {
  if (!IsFrontCoin() || _isTouched) return;
  CoinWrapper* coin = coinWrapper.get();
  PipeWrapperMovement* pipe = coin ? coin->PipeWrapper() : nullptr;
  if (!pipe) return;
  _fillTween.Kill();
  pipe->OnSuccessAds();
  // The claimed coin stays a normal coin; the next advertisement coin's
  // wait starts now, as it would have after an expiry.
  if (LevelPopUpManager* timers = LevelPopUpManager::Current())
    timers->CalculateDurationIndexAndCall(LevelPopUpType::RandomSpawner);
}

void CoinAds::OnPause() {
  if (_fillTween.IsActive()) _fillTween.Pause();
}

void CoinAds::OnResume() {
  if (_fillTween.IsActive()) _fillTween.Play();
}

}  // namespace Game::Scripts::Play
