#include "cutting/negative_knife.h"

#include "levels/game_settings.h"
#include "platform/core/game_object.h"
#include "remote/remote_variable_manager.h"

namespace Game::Scripts::Play {

using TovmarGame::Settings::GameSettings;

void NegativeKnife::Start() {
  if (cloneMesh) cloneMesh->SetActive(false);
  _doubleKnifeTime = TovmarGame::Managers::RemoteVariableManager::Instance()->doubleKnifeDuration;
  // The double-knife pop-up learns both durations once the pop-up panel exists.
}

void NegativeKnife::LateUpdate() {
  if (!_isOpen || !knifeTransform || !peakPoint) return;
  const GameSettings* settings = GameSettings::Current();
  const float downPoint = settings ? settings->downPoint : 0.0f;
  Platform::Vector3 p = knifeTransform->transform()->position();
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
}

void NegativeKnife::OnDoubleKnifeRewarded(bool finished) {
  if (!finished) {
    _canEnter = false;
    return;
  }
  StartCoroutine(OpenRoutine(static_cast<float>(_doubleKnifeTime.durationWithAd)));
}

Platform::Routine NegativeKnife::OpenRoutine(float duration) {
  // The pop-up panel's countdown for this boost starts here once it exists.
  _isOpen = true;
  if (cloneMesh) cloneMesh->SetActive(true);
  co_await Platform::WaitForSeconds(duration);
  if (cloneMesh) cloneMesh->SetActive(false);
  _isOpen = false;
  _canEnter = false;
}

}  // namespace Game::Scripts::Play
