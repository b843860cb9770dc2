#pragma once
// The one way the game shows advertisements: rewarded videos (the price of
// every boost), interstitials (the offer scheduler's) and the banner. It
// drives the mediation wrapper and turns its notifications into one pending
// completion callback per request.
//
// Owns: the pending completion callback (at most one: a new request answers
// the old one with false first), the rewarded event name of the current
// request, the "ads are not ready" notice and its 2-second hiding routine.
// Stores "watched_rewarded_video_count" and "watched_inter_video_count"
// (requests, shown or not).
// Listens to: every notification of the mediation wrapper and its SDK,
// subscribed in its creation step (which is its own: the single-component
// base step does not run; Instance() finds it).
// Raises: RewardedVideoStarted at every rewarded request, RewardedVideoLoaded
// when the wrapper has a video; the game's time scale 0 and the audio paused
// while an advertisement is on screen; "rw_tapped", "rw_failed" and
// "rw_successful" to both analytics services; the social SDK's content-view
// events for the request counts and the play time; attribution milestones.
// Calls: OfferCountdown (the interstitial timer is pushed back by every
// rewarded request; offer buttons on a loaded advertisement) and the
// offline earnings (their pop-up follows the first loaded advertisement).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/singleton.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/services/mediation_wrapper.h"

namespace TovmarGame::Managers {

class AdsManager : public Singleton<AdsManager> {
 public:
  using Completion = std::function<void(bool)>;

  static constexpr std::array<int, 4> _watchedRwIndexes{1, 2, 3, 5};
  static constexpr std::array<int, 4> _watchedInterIndexes{3, 5, 7, 10};
  static constexpr std::array<int, 5> _timeSpent{5, 10, 15, 20, 25};
  static constexpr std::string_view RewardedKey = "watched_rewarded_video_count";
  static constexpr std::string_view InterKey = "watched_inter_video_count";
  static constexpr std::string_view TimeSpentKey = "time_spent";
  static constexpr std::string_view RwKey = "rewarded";
  static constexpr std::string_view FullScreenKey = "full_screen";
  static constexpr std::string_view RwTappedKey = "rw_tapped";
  static constexpr std::string_view RwFailedKey = "rw_failed";
  static constexpr std::string_view RwSuccessfulKey = "rw_successful";
  static constexpr float NoticeSeconds = 2;

  // The "ads are not ready" notice (scene data).
  Platform::Ref<Platform::GameObject> adsIsNotReady;

  static inline Platform::Event<> RewardedVideoStarted;
  static inline Platform::Event<> RewardedVideoLoaded;

  // Requesters set the event name first, then ask. The callback hears true
  // only for a video watched to the end; it is called exactly once with
  // the final answer, possibly at once (no video ready).
  void SetEventName(std::string_view eventName) { _eventName = eventName; }
  const std::string& EventName() const { return _eventName; }
  void DisplayRewardedAd(Completion callback);
  // The same after setting the event name: what every requester does.
  void DisplayRewardedAd(std::string_view eventName, Completion callback) {
    SetEventName(eventName);
    DisplayRewardedAd(std::move(callback));
  }
  // The callback may be empty.
  void DisplayInterstitialAd(Completion callback);
  // A requester granted its reward.
  void RewardedSuccessEvent();
  // The attribution milestone of a displayed level (tokens: AdsSettings).
  void SendTellarEvents(int displayingLevel);

  // A completion that reaches `component` only while it lives: an
  // advertisement can outlast the object that asked for it.
  template <class T>
  static Completion CompletionTo(T* component, void (T::*method)(bool)) {
    Platform::Ref<T> ref(component);
    return [ref, method](bool result) {
      if (T* live = ref.get()) (live->*method)(result);
    };
  }

  bool IsInitialized() const { return _isInitialized; }
  bool HasPendingCallback() const { return static_cast<bool>(_adCompletionCallback); }

  void Awake() override;
  void OnDestroy() override;

 private:
  Platform::MediationWrapper& Wrapper() const;
  void Subscribe();
  void OnSdkInitialized();
  void OnAdLoaded();
  void OnInterstitialDismissed();
  void OnRewardedResult(Platform::AdResult result);
  void OnRewardedVideoFailed();
  void OnRewardedVideoFailedToPlay();
  void OnRewardedVideoLoaded();
  void OnAdOpened();
  void OnAdClosed();
  // Answers the pending request (if any) and forgets it.
  void Resolve(bool result);
  void ReportRewardedCount();
  void ReportInterCount();
  void ReportTimeSpent();
  void ShowNotice();
  Platform::Routine HideNoticeRoutine();

  Completion _adCompletionCallback;
  bool _isInitialized = false;
  std::string _eventName;
  bool _isFull = false;
  Platform::Coroutine _enumerator;
  Platform::MediationWrapper* _wrapper = nullptr;
};

}  // namespace TovmarGame::Managers
