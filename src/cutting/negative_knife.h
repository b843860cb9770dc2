#pragma once
// The double knife: a second blade that mirrors the main one across the
// stroke (at the bottom while the knife is at the peak), shown while its
// boost runs.
//
// Owns: the clone blade's visibility, the open flag, the two boost
// durations (remote "double_knife_time_key").
// Listens to: MonetizationManager::OnMonetizationEvent (DoubleKnife: the
// player chose the advertisement, asked of AdsManager) and
// PopUpPanel::HidePopUp (DoubleKnife: without the advertisement path the
// short double knife). Drives the double knife's offer button.
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "remote/monetization_type.h"
#include "remote/remote_records.h"

namespace Game::Scripts::Play {

class NegativeKnife : public Platform::Component {
 public:
  static constexpr std::string_view DoubleKnifeEventKey = "double_knife_event";

  Platform::Ref<Platform::GameObject> knifeTransform;
  Platform::Ref<Platform::GameObject> peakPoint;
  Platform::Ref<Platform::GameObject> cloneMesh;

  bool IsOpen() const { return _isOpen; }
  const TovmarGame::Managers::DoubleKnifeTime& DoubleKnifeTime() const { return _doubleKnifeTime; }

  bool CanEnter() const { return _canEnter; }
  // The second blade is out (its boost runs).
  bool IsRunning() const { return _openRoutines > 0; }

  // The player chose the advertisement path of the double-knife offer.
  void OnClickAds(TovmarGame::Managers::MonetizationType type);
  // The pop-up closed: without the advertisement path chosen, the player
  // still gets the short double knife.
  void OnClickEnoughButton(TovmarGame::Managers::MonetizationType type);
  // The outcome of the double knife's advertisement: watched to the end
  // gives the long double knife, anything else none.
  void OnDoubleKnifeRewarded(bool finished);
  // The clone blade shows and cuts for `duration` seconds of game time.
  Platform::Routine OpenRoutine(float duration);

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool _isOpen = true;
  TovmarGame::Managers::DoubleKnifeTime _doubleKnifeTime;
  bool _canEnter = false;
  int _openRoutines = 0;  // a second grant may come while the first runs
};

}  // namespace Game::Scripts::Play
