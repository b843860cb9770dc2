/*
 * Start captures the time scale and the clock time that ResumeGame and GetPlayTime later depend
 * on. It also schedules ShowPopUp with a remote delay, so RemoteVariableManager must be filled
 * before it runs.
 */
#include "services/game_manager.h"

#include "platform/core/time.h"
#include "remote/remote_variable_manager.h"

namespace TovmarGame::Managers {

void GameManager::Awake() {
  // The UI event system is one engine module here, so there is never a
  // duplicate to remove before the base step.
  Singleton<GameManager>::Awake();
}

void GameManager::Start() {
  Platform::Time::SetTargetFrameRate(60);
  // Captured while the scale is 0, this would make ResumeGame leave the game paused.
  _defaultTimeScale = Platform::Time::timeScale();
  _startPlayTime = Platform::Time::Now();
  RegisterMethod("ShowPopUp", [this] { ShowPopUp(); });
  const auto* remote = RemoteVariableManager::Instance();
  Invoke("ShowPopUp", static_cast<float>(remote->rateUsPopUpShowTime));
}

void GameManager::PauseGame() { Platform::Time::SetTimeScale(0); }

void GameManager::ResumeGame() { Platform::Time::SetTimeScale(_defaultTimeScale); }

// The exact comparison holds because PauseGame sets exactly 0.
bool GameManager::IsPaused() const { return Platform::Time::timeScale() == 0.0f; }

float GameManager::GetPlayTime() const {
  const std::chrono::duration<double> played = Platform::Time::Now() - _startPlayTime;
  const double minutes = played.count() / 60.0;
  // The system clock can be set back, which would make the difference negative; that gives 0. 90
  // seconds give 1.5.
  return minutes > 0 ? static_cast<float>(minutes) : 0.0f;
}

void GameManager::ShowAutoTapFeedback() {
  if (autoTapHand) autoTapHand->SetActive(true);
}

void GameManager::HideAutoTapFeedback() {
  if (autoTapHand) autoTapHand->SetActive(false);
}

}  // namespace TovmarGame::Managers
