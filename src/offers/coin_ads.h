#pragma once
// The advertisement overlay every coin carries. On an advertisement coin it
// covers the front coin of the pipe, switches the knife's cut points off and
// switches its own tap target on, and runs a 15-s countdown with a bar that
// empties: left untouched, the whole pipe goes when it ends. A watched
// advertisement (through the tap ray) turns the pipe into normal coins.
//
// Owns: the countdown routine and the bar's tween, whether the coin is (no
// longer) an advertisement coin. Listens to: PopUpPanel::OnPauseGame /
// OnResumeGame (the bar stands still under a pop-up; the 15 s do not),
// subscribed when the coin is made. Calls: its pipe (convert or remove),
// LevelPopUpManager (the next advertisement coin's wait).
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "platform/physics/collider.h"

namespace Game::Scripts::Play {

class CoinWrapper;

class CoinAds : public Platform::Component {
 public:
  static constexpr float CountDownSeconds = 15.0f;
  // The bar is empty a little before the pipe goes, so the player sees it run out.
  static constexpr float FillSeconds = 14.7f;

  Platform::Ref<Platform::GameObject> adsItems;
  Platform::Ref<Platform::Collider> adsCollider;
  std::vector<Platform::Ref<Platform::Collider>> cutPoints;
  Platform::Ref<CoinWrapper> coinWrapper;
  // The remaining-time bar: its local x scale is the share of time left.
  Platform::Ref<Platform::GameObject> fillImage;

  CoinWrapper* CoinItem() const { return coinWrapper.get(); }
  // False while the coin is an advertisement coin that nobody claimed.
  bool IsTouched() const { return _isTouched; }
  float FillAmount() const { return _fill; }

  // isSet: the coin can be cut (false exactly for an advertisement coin).
  void CanCutItem(bool isSet);
  // The rewarded advertisement for this coin was watched.
  void OnHitItem();
  void StartCountDown();
  void OnPause();
  void OnResume();
  // Back to the state of a coin just made (a kept coin taken again).
  void ResetState() {
    _isTouched = true;
    _fill = 1;
    _fillTween = {};
    _countDown = {};
  }

  void Awake() override;
  void OnDestroy() override;

 private:
  Platform::Routine PopUpCountDown();
  bool IsFrontCoin() const;
  void SetFill(float fill);

  bool _isTouched = true;
  float _fill = 1;
  Platform::Tween _fillTween;
  Platform::Coroutine _countDown;
  // Its handlers of the pause events, subscribed in Awake.
  uint64_t _pauseToken = 0;
  uint64_t _resumeToken = 0;
};

}  // namespace Game::Scripts::Play
