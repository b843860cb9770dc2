#pragma once
// One offer button of the game screen: pressing it claims its offer (the
// claim's owner asks for the rewarded advertisement). While its boost runs
// it shows a countdown face instead and ignores presses.
//
// Owns: its faces, the countdown bar's fill animation, the boost duration
// it announces. A coin-offer button also follows whether a coin may be
// added now (the grid has a free slot and no merge runs).
// Listens to (coin offer only, from 0.5 s after it starts):
// SlotGridGenerator::OnMergeItem, IncrementalEventController::OnAddCoin,
// DiamondController::OnDiamondAmountChanged; and its own activation.
// Raises: MonetizationManager::ThrowRelatedEvent(monetizationType) on a
// press that counts.
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "remote/monetization_type.h"

namespace Game::Scripts::Play {

class OfferButton : public Platform::Component {
 public:
  using MonetizationType = TovmarGame::Managers::MonetizationType;

  static constexpr std::string_view SecKey = " Sec";
  static constexpr float SubscribeDelay = 0.5f;

  MonetizationType monetizationType = MonetizationType::AutoTap;
  Platform::Ref<Platform::UI::Image> fillImage;
  // Fill at the start (x) and at the end (y) of a countdown.
  Platform::Vector2 fillImageStartToEnd{1, 0};
  Platform::Ref<Platform::UI::Text> secondsText;
  Platform::Ref<Platform::UI::Text> countDownSecondsText;
  Platform::Ref<Platform::GameObject> closeImage;
  Platform::Ref<Platform::UI::Image> buttonImage;
  std::vector<Platform::Ref<Platform::GameObject>> normalObjects;
  std::vector<Platform::Ref<Platform::GameObject>> countDownObjects;

  // The normal face, announcing a boost of `second` seconds.
  void Initiation(int second);
  // The countdown face, for the announced duration.
  void StartCountDown();
  void CanPress(bool canPress);
  void PauseCountDown();
  void PlayCountDown();
  void OfferButtonClickEvent();
  // Coin offer: shown exactly while a coin may be added and the panel lets
  // the offer show.
  void CheckConditionArea();
  void SwitchContent(bool content, bool countDown);
  void InvokeWithEvents();

  bool IsCountingDown() const { return _activeCountDown; }
  int Second() const { return _second; }
  bool CanPressNow() const { return _canPress; }

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowRemaining(float fill);

  int _second = 0;
  bool _canPress = true;
  bool _activeCountDown = false;
  bool _started = false;
  int _shownRemaining = -1;
  Platform::Tween _fillTween;
};

}  // namespace Game::Scripts::Play
