#pragma once
// The blade of the cutting line: rises from GameSettings.downPoint to the
// height of peakPoint and falls back for ever, pausing 0.8 s at each turn.
// Taps speed it towards its top speed; without taps it slows to half.
//
// Owns: the stroke state, the speeds and the trail lifetime, the two boost
// flags (automatic tapping, double speed) with their cyclic duration lists.
// Listens to: the touches (UniversalInput) late in every frame;
// IncrementalEventController::OnSpeed (one speed upgrade each);
// MonetizationManager::OnMonetizationEvent (AutoTap, KnifeSpeed: it asks
// AdsManager for the rewarded advertisement and grants a watched one).
// Raises: OnStartDownMove at the top turn, OnStartUpMove at the bottom turn;
// a medium haptic per tap. Hides the game panel's tap hint on a tap and
// shows it again once the knife is back at half speed.
// Others call: OnIncreaseSpeed (one speed upgrade), StopKnife / RunKnife
// (a pop-up freezes it). Drives its two boosts' offer buttons.
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/trail_renderer.h"
#include "remote/monetization_type.h"

namespace Game::Scripts::Play {

class KnifeMovement : public TovmarGame::Singleton<KnifeMovement> {
 public:
  using MonetizationType = TovmarGame::Managers::MonetizationType;

  static constexpr std::string_view AutoClickEventKey = "auto_click_event";
  static constexpr std::string_view KnifeSpeedEventKey = "knife_speed_event";

  Platform::Ref<Platform::GameObject> peakPoint;
  std::vector<Platform::Ref<Platform::TrailRenderer>> trailsParent;
  bool isUp = false;

  static inline Platform::Event<> OnStartDownMove;
  static inline Platform::Event<> OnStartUpMove;

  float autoClickDuration = 0;
  float knifeSpeedDuration = 0;

  float UpPoint() const;
  float BoostFactor() const { return _isSpeedBoost ? 2.0f : 1.0f; }
  float DecreasedSpeed() const { return _boostedSpeed * 0.5f; }

  float Speed() const { return _speed; }
  float BoostedSpeed() const { return _boostedSpeed; }
  float LifeTime() const { return _lifeTime; }
  bool IsAutoClick() const { return _isAutoClick; }
  bool IsSpeedBoost() const { return _isSpeedBoost; }
  bool IsPaused() const { return _timeFactor == 0; }
  bool IsStopped() const { return _secondaryTimeFactor == 0; }

  // One bought (or replayed) speed upgrade.
  void OnIncreaseSpeed() { _boostedSpeed += 0.1f; }
  void StopKnife() { _secondaryTimeFactor = 0; }
  void RunKnife() { _secondaryTimeFactor = 1; }

  // Claim handlers; each keeps only its own kind.
  void OnAutoClick(MonetizationType type);
  void OnSpeedBoost(MonetizationType type);
  // Outcomes of the boosts' rewarded advertisements: only one watched to
  // the end starts the boost (and advances its duration list).
  void OnAutoClickRewarded(bool finished);
  void OnSpeedBoostRewarded(bool finished);
  // The boosts once their advertisement was watched: each runs for the
  // next duration of its list.
  Platform::Routine AutoClickRoutine();
  Platform::Routine SpeedBoostRoutine();

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void TurnAtTop();
  void TurnAtBottom();
  void MoveCharacter();
  void HandleTap();
  void SlowDown();
  void ApplyTrailLifeTime();
  void SetTapHintVisible(bool visible);
  void TakeWaitingDurations();
  Platform::Routine PauseRoutine();

  int _factor = 1;
  float _timeFactor = 1;
  float _timeLeft = 0.5f;
  float _boostedSpeed = 0.2f;
  float _speed = 0;
  float _lifeTime = 0;
  bool _isAutoClick = false;
  bool _isSpeedBoost = false;
  std::vector<int> _autoClickWaitingDurations;
  int _autoClickWaitingDurationIndex = 0;
  std::vector<int> _knifeSpeedWaitingDurations;
  int _knifeSpeedWaitingDurationIndex = 0;
  int _secondaryTimeFactor = 1;
};

}  // namespace Game::Scripts::Play
