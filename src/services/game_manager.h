#pragma once
// Runs the game as a whole: the frame rate, the play time of the run, pause
// and resume through the global time scale, and the auto-tap hand.
//
// Owns: the time scale found at scene start and the local time of that start.
// Listens to: nothing. Raises: nothing. Others call PauseGame/ResumeGame
// (developer pages) and GetPlayTime (ads, analytics, offers).
#include <chrono>

#include "framework/singleton.h"
#include "levels/panels/coin_image_controller.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace TovmarGame::Managers {

class GameManager : public Singleton<GameManager> {
 public:
  Platform::Ref<Platform::GameObject> autoTapHand;
  Platform::Ref<Platform::UI::Button> adsCoinButton;
  // The coin the free-coin button would give; the merge grid sets its index.
  Platform::Ref<TovmarGame::UI::CoinImageController> adsRewardedIncremental;

  void Awake() override;
  void Start() override;

  void PauseGame();
  void ResumeGame();
  bool IsPaused() const;
  // Minutes since the scene started, never negative.
  float GetPlayTime() const;
  void ShowAutoTapFeedback();
  void HideAutoTapFeedback();
  // The rate-us hook: no effect.
  void ShowPopUp() {}

 private:
  float _defaultTimeScale = 1.0f;
  std::chrono::system_clock::time_point _startPlayTime{};
};

}  // namespace TovmarGame::Managers
