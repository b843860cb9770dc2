/*
 * Turns a closed offer or a watched advertisement into a timed run of the clone blade. OnClickAds
 * sets _canEnter before it asks for the advertisement, so a HidePopUp event that follows grants no
 * short run on top. OnDoubleKnifeRewarded then starts the long run or clears the flag. Both paths
 * end in OpenRoutine, and LateUpdate places this object opposite the knife while _isOpen is set.
 */
#include "cutting/negative_knife.h"

#include "levels/game_settings.h"
#include "offers/pop_up_panel.h"
#include "platform/core/game_object.h"
#include "remote/ads_manager.h"
#include "remote/monetization_manager.h"
#include "remote/remote_variable_manager.h"

namespace Game::Scripts::Play {

using TovmarGame::Managers::AdsManager;
using TovmarGame::Managers::MonetizationManager;
using TovmarGame::Managers::MonetizationType;
using TovmarGame::Settings::GameSettings;

void NegativeKnife::Start() {
  // Only the mesh is hidden: _isOpen starts out true, so this object follows the knife even before
  // the first run.
  if (cloneMesh) cloneMesh->SetActive(false);
  MonetizationManager::OnMonetizationEvent.Subscribe([this](MonetizationType t) { OnClickAds(t); }, this);
  PopUpPanel::HidePopUp.Subscribe([this](MonetizationType t) { OnClickEnoughButton(t); }, this);
  _doubleKnifeTime = TovmarGame::Managers::RemoteVariableManager::Instance()->doubleKnifeDuration;
  if (PopUpPanel* panel = PopUpPanel::Current()) panel->SetDoubleIncomeDuration(_doubleKnifeTime);
}

void NegativeKnife::OnDestroy() {
  MonetizationManager::OnMonetizationEvent.UnsubscribeAll(this);
  PopUpPanel::HidePopUp.UnsubscribeAll(this);
}

void NegativeKnife::LateUpdate() {
  if (!_isOpen || !knifeTransform || !peakPoint) return;
  const GameSettings* settings = GameSettings::Current();
  const float downPoint = settings ? settings->downPoint : 0.0f;
  Platform::Vector3 p = knifeTransform->transform()->position();
  // Distance from the peak becomes distance from the down point. With the peak at 5 and downPoint
  // at 1, a knife at 5 puts the clone at 1, and a knife at 2 puts it at 4; x and z are the knife's
  // own.
  p.y = peakPoint->transform()->position().y - p.y + downPoint;
  transform()->SetPosition(p);
}

void NegativeKnife::OnClickEnoughButton(TovmarGame::Managers::MonetizationType type) {
  if (type != TovmarGame::Managers::MonetizationType::DoubleKnife || _canEnter) return;
  StartCoroutine(OpenRoutine(static_cast<float>(_doubleKnifeTime.durationWithoutAd)));
}

void NegativeKnife::OnClickAds(TovmarGame::Managers::MonetizationType type) {
  if (type != TovmarGame::Managers::MonetizationType::DoubleKnife) return;
  _canEnter = true;
  AdsManager::Instance()->DisplayRewardedAd(DoubleKnifeEventKey,
                                            AdsManager::CompletionTo(this, &NegativeKnife::OnDoubleKnifeRewarded));
}

void NegativeKnife::OnDoubleKnifeRewarded(bool finished) {
  if (!finished) {
    // With the flag cleared, the next closing of the offer can grant the short run again.
    _canEnter = false;
    return;
  }
  StartCoroutine(OpenRoutine(static_cast<float>(_doubleKnifeTime.durationWithAd)));
  AdsManager::Instance()->RewardedSuccessEvent();
}

Platform::Routine NegativeKnife::OpenRoutine(float duration) {
  if (PopUpPanel* panel = PopUpPanel::Current())
    panel->SetAndShowAndStartCountDown(MonetizationType::DoubleKnife, static_cast<int>(duration));
  _isOpen = true;
  // Counted down however the routine ends, stopped ones included.
  struct Running {
    int& count;
    explicit Running(int& c) : count(c) { ++count; }
    // The guard lives in the coroutine's frame, so destroying a suspended routine runs this too
    // and IsRunning does not stay true.
    ~Running() { --count; }
  } running(_openRoutines);
  if (cloneMesh) cloneMesh->SetActive(true);
  co_await Platform::WaitForSeconds(duration);
  if (cloneMesh) cloneMesh->SetActive(false);
  _isOpen = false;
  _canEnter = false;
}

}  // namespace Game::Scripts::Play
