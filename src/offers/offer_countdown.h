#pragma once
// Decides when offers and interstitials come up by themselves. Four seconds
// after the level starts it starts one countdown per timed offer (AutoTap,
// DoubleIncome, KnifeSpeed once per installation, the lottery once per run),
// shows 20 s later the buttons of the offers seen in an earlier run, and
// starts the interstitial timer, which every rewarded request restarts.
//
// Owns: the four countdowns (tweens on scaled time, held while a pop-up
// is open or the shop is shown, and only resumed once neither is), the first-time flags ("did_show_auto_tap",
// "did_show_double_income", "did_show_speed_up", 1 = shown; the lottery's
// is not stored), the interstitial timer (a delayed call) and its index.
// Listens to: the level-start channel (bound in the scene);
// PopUpPanel::OnPauseGame / OnResumeGame; SceneChanger::OnGetBottomScene /
// OnGetTopScene.
// Raises: the pop-ups and offer buttons on the menu's pop-up panel; the
// interstitials through AdsManager; "journey_completed" / "journey_started"
// to the main analytics service.
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/tween.h"
#include "remote/remote_records.h"

namespace Game::Scripts::Play {

class OfferCountdown : public TovmarGame::Singleton<OfferCountdown> {
 public:
  static constexpr std::string_view TotalCurrencyKey = "Total Currency";
  static constexpr std::string_view PlayTimeKey = "Play Time";
  static constexpr std::string_view DidShowAutoTapKey = "did_show_auto_tap";
  static constexpr std::string_view DidShowDoubleIncomeKey = "did_show_double_income";
  static constexpr std::string_view DidShowSpeedUpKey = "did_show_speed_up";
  static constexpr std::string_view JourneyCompletedKey = "journey_completed";
  static constexpr std::string_view JourneyStartedKey = "journey_started";
  static constexpr float InitDelay = 4;
  static constexpr float OfferButtonDelay = 20;

  void OnLevelStart();
  void Init();
  void CalculateInterDurationAndCall();
  void TriggerInter();
  void CancelInterInvokeAndRecall();
  void TriggerLottery();
  void TriggerAutoTap();
  void TriggerDoubleIncome();
  void TriggerSpeedUp();
  void CallOfferButtonTrigger();
  void PauseCountDown();
  void PlayCountDown();
  void PauseDoubleIncome();
  void PlayDoubleIncome();
  void InterEvent(std::string_view eventName);

  bool IsInitialized() const { return _initialized; }
  int ActiveInterDurationIndex() const { return _activeInterDurationIndex; }

  void Start() override;
  void OnDestroy() override;

 private:
  // A countdown of `seconds` whose end runs `onEnd`; nothing without a period.
  Platform::Tween Countdown(const std::vector<int>& periodTimes, const char* kind, float& value, void (OfferCountdown::*onEnd)());
  void OnAutoTapEnd();
  void OnDoubleIncomeEnd();
  void OnSpeedUpEnd();
  void OnLotteryEnd();
  // A pop-up is open or the shop is shown.
  bool IsHeld() const;

  TovmarGame::Managers::Period _interDurations;
  int _interDurationsCount = 0;
  int _activeInterDurationIndex = 0;
  std::vector<int> _autoTapDurations;
  std::vector<int> _speedUpDurations;
  std::vector<int> _doubleIncomeDurations;
  std::vector<int> _lotteryDurations;
  bool _didShowAutoTap = false;
  bool _didShowDoubleIncome = false;
  bool _didShowSpeedUp = false;
  bool _didShowLottery = false;
  Platform::Tween _autoTapTween;
  Platform::Tween _doubleIncomeTween;
  Platform::Tween _speedUpTween;
  Platform::Tween _lotteryTween;
  float _autoTapFloat = 0;
  float _doubleIncomeFloat = 0;
  float _speedUpFloat = 0;
  float _lotteryFloat = 0;
  bool _initialized = false;
  bool _doubleIncomeHeld = false;  // the all-slots-filled double income runs
};

}  // namespace Game::Scripts::Play
