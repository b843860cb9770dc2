/*
 * Runs advertisement requests against the mediation wrapper and reports them to the analytics,
 * social and attribution services. Awake subscribes and starts the SDK, and the initialised
 * notification opens the gate for requests. A request is counted, answers any older one with
 * false, then stores its callback and shows the advertisement, or is refused at once. The
 * wrapper's later notifications lead back to Resolve, which empties the single callback slot and
 * answers.
 */
#include "remote/ads_manager.h"

#include <algorithm>
#include <utility>

#include "framework/utilities/tovmar_logger.h"
#include "offers/offer_countdown.h"
#include "persistence/offline_earning_calculator.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/services/ad_network.h"
#include "platform/services/attribution_events.h"
#include "platform/services/progress_stores.h"
#include "platform/services/social_events.h"
#include "remote/ads_settings.h"
#include "remote/remote_variable_manager.h"
#include "services/analytics_manager.h"
#include "services/beacon_controller.h"
#include "services/game_manager.h"

namespace TovmarGame::Managers {

namespace {

using Game::Scripts::Play::BeaconController;
using Game::Scripts::Play::OfferCountdown;
using TovmarGame::Utilities::TovmarLogger;

template <size_t N>
bool Contains(const std::array<int, N>& list, int n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

// One more request of a kind: the stored count, incremented and flushed.
int CountRequest(std::string_view key) {
  // Stored and flushed before the advertisement is tried, so the count does not depend on what
  // happens while it is on screen.
  auto& preferences = Platform::Services::Preferences();
  const std::string name(key);
  const int count = preferences.GetInt(name, 0) + 1;
  preferences.SetInt(name, count);
  Platform::Services::Flush();
  return count;
}

void LogContentView(std::string_view parameter, int value) {
  Platform::SocialEvents().LogAppEvent(Platform::SocialEvents::kContentView, value,
                                       {{std::string(parameter), Platform::AnalyticsValue(value)}});
}

// Both analytics services hear the rewarded event with the requester's name.
void ReportRewarded(std::string_view event, const std::string& eventName) {
  AnalyticsManager::Instance()->SendEvent(event, {{std::string(event), eventName}});
  BeaconController::Instance()->CreateBeaconEvent(event, event, std::string_view(eventName));
}

}  // namespace

// Until Awake has stored a wrapper this falls back to the current network. Afterwards the stored
// one is used, so OnDestroy unsubscribes from the same object that Subscribe used.
Platform::MediationWrapper& AdsManager::Wrapper() const {
  return _wrapper ? *_wrapper : Platform::AdNetwork::Current();
}

void AdsManager::Awake() {
  _wrapper = &Platform::AdNetwork::Current();
  // Subscribing comes before Init so that a notification raised during Init already finds its
  // handler.
  Subscribe();
  Wrapper().Init("", false);
  // The result callback has no owner tag, so it guards itself with a Ref and does nothing once the
  // manager is gone.
  Platform::Ref<AdsManager> self(this);
  Wrapper().SetRewardedResultCallback([self](Platform::AdResult result) {
    if (self) self->OnRewardedResult(result);
  });
  Platform::SocialEvents().Init();
}

void AdsManager::Subscribe() {
  Platform::MediationWrapper& w = Wrapper();
  // The second argument tags the handler with its owner. These lambdas hold a raw this, so every
  // event subscribed here needs its UnsubscribeAll in OnDestroy.
  w.OnSdkInitialized.Subscribe([this] { OnSdkInitialized(); }, this);
  w.OnAdLoaded.Subscribe([this] { OnAdLoaded(); }, this);
  w.OnAdFailed.Subscribe([](const std::string&) {}, this);
  w.OnInterstitialDismissed.Subscribe([this] { OnInterstitialDismissed(); }, this);
  w.OnSdkInterstitialOpened.Subscribe([this] { OnAdOpened(); }, this);
  w.OnSdkInterstitialClosed.Subscribe([this] { OnAdClosed(); }, this);
  w.OnRewardedVideoFailed.Subscribe([this](const std::string&, const std::string&) { OnRewardedVideoFailed(); },
                                    this);
  w.OnRewardedVideoFailedToPlay.Subscribe([this] { OnRewardedVideoFailedToPlay(); }, this);
  w.OnRewardedVideoClosed.Subscribe([] {}, this);
  w.OnSdkRewardedVideoOpened.Subscribe([this] { OnAdOpened(); }, this);
  w.OnSdkRewardedVideoClosed.Subscribe([this] { OnAdClosed(); }, this);
  w.OnRewardedVideoLoaded.Subscribe([this](const std::string&) { OnRewardedVideoLoaded(); }, this);
}

void AdsManager::OnDestroy() {
  Platform::MediationWrapper& w = Wrapper();
  w.OnSdkInitialized.UnsubscribeAll(this);
  w.OnAdLoaded.UnsubscribeAll(this);
  w.OnAdFailed.UnsubscribeAll(this);
  w.OnInterstitialDismissed.UnsubscribeAll(this);
  w.OnSdkInterstitialOpened.UnsubscribeAll(this);
  w.OnSdkInterstitialClosed.UnsubscribeAll(this);
  w.OnRewardedVideoFailed.UnsubscribeAll(this);
  w.OnRewardedVideoFailedToPlay.UnsubscribeAll(this);
  w.OnRewardedVideoClosed.UnsubscribeAll(this);
  w.OnSdkRewardedVideoOpened.UnsubscribeAll(this);
  w.OnSdkRewardedVideoClosed.UnsubscribeAll(this);
  w.OnRewardedVideoLoaded.UnsubscribeAll(this);
  w.SetRewardedResultCallback(nullptr);
  // The scene is going: its requesters may already be gone, so nobody is told.
  _adCompletionCallback = nullptr;
}

void AdsManager::OnSdkInitialized() {
  // Both Display methods refuse requests until this is set.
  _isInitialized = true;
  Wrapper().LoadBanner(true);
  Wrapper().LoadInterstitial();
}

void AdsManager::OnAdLoaded() {
  if (RemoteVariableManager::Instance()->bannerIsActivate) Wrapper().ShowBanner();
  if (auto* offline = Game::Scripts::Play::OfflineEarningCalculator::Current()) offline->ShowOfflineEarning();
  OfferCountdown::Instance()->CallOfferButtonTrigger();
}

// A dismissed interstitial counts as success; there is no watched-to-the-end test as for rewarded
// videos.
void AdsManager::OnInterstitialDismissed() { Resolve(true); }

// Every result other than Finished is answered with false, so no reward is granted for it.
void AdsManager::OnRewardedResult(Platform::AdResult result) { Resolve(result == Platform::AdResult::Finished); }

// Only reports the failure; the pending callback is left untouched.
void AdsManager::OnRewardedVideoFailed() { ReportRewarded(RwFailedKey, _eventName); }

void AdsManager::OnRewardedVideoFailedToPlay() {
  // The request stays pending: the wrapper's result answers it once more.
  if (Completion pending = _adCompletionCallback) pending(false);
}

void AdsManager::OnRewardedVideoLoaded() { RewardedVideoLoaded.Raise(); }

void AdsManager::OnAdOpened() {
  Platform::Time::SetTimeScale(0);
  Platform::AudioSystem::Current().SetPaused(true);
}

void AdsManager::OnAdClosed() {
  Platform::Time::SetTimeScale(1);
  Platform::AudioSystem::Current().SetPaused(false);
}

void AdsManager::Resolve(bool result) {
  // Taken out first: the answer may well start the next request.
  Completion pending = std::exchange(_adCompletionCallback, nullptr);
  if (pending) pending(result);
}

void AdsManager::DisplayRewardedAd(Completion callback) {
  RewardedVideoStarted.Raise();
  OfferCountdown::Instance()->CancelInterInvokeAndRecall();
  ReportRewarded(RwTappedKey, _eventName);
  ReportRewardedCount();

  if (_isInitialized) {
    // Frees the single slot before availability is checked, so the older requester hears false
    // even when the new request is then refused.
    Resolve(false);
    if (Wrapper().IsRewardedVideoAvailable()) {
      // Stored before showing, so that a result arriving during the show call finds its callback.
      _adCompletionCallback = std::move(callback);
      Wrapper().ShowRewardedVideo();
      return;
    }
  }
  // Reached when the SDK is not initialised or has no video; the callback was not moved away on
  // either path, so it can still be answered.
  ShowNotice();
  if (callback) callback(false);
}

void AdsManager::DisplayInterstitialAd(Completion callback) {
  ReportInterCount();
  if (_isInitialized) {
    Resolve(false);
    if (Wrapper().IsInterstitialReady()) {
      _adCompletionCallback = std::move(callback);
      Wrapper().ShowInterstitial();
      return;
    }
  }
  // A refused interstitial gives no notice to the player, only false to the requester.
  if (callback) callback(false);
}

// Uses the event name set last, so a requester must report before another one sets its own.
void AdsManager::RewardedSuccessEvent() { ReportRewarded(RwSuccessfulKey, _eventName); }

void AdsManager::ReportRewardedCount() {
  const int n = CountRequest(RewardedKey);
  // Only the listed counts are logged: requests 1, 2, 3 and 5 are, while 4 and everything above 5
  // only raise the stored counter.
  if (Contains(_watchedRwIndexes, n)) LogContentView(RwKey, n);
}

void AdsManager::ReportInterCount() {
  const int n = CountRequest(InterKey);
  // The play time is reported only along with a listed count, so requests 3, 5, 7 and 10 are its
  // only occasions.
  if (!Contains(_watchedInterIndexes, n)) return;
  LogContentView(FullScreenKey, n);
  ReportTimeSpent();
}

void AdsManager::ReportTimeSpent() {
  if (_isFull) return;
  const float minutes = GameManager::Instance()->GetPlayTime();
  // Walks from the largest milestone down and reports the first one reached: 17 minutes skips 25
  // and 20 and reports 15. Below 5 minutes nothing is reported.
  for (auto it = _timeSpent.rbegin(); it != _timeSpent.rend(); ++it) {
    if (minutes < static_cast<float>(*it)) continue;
    // The last milestone is reported once a run; the others each time.
    _isFull = *it == _timeSpent.back();
    LogContentView(TimeSpentKey, *it);
    return;
  }
}

void AdsManager::ShowNotice() {
  if (Platform::GameObject* notice = adsIsNotReady.get()) notice->SetActive(true);
  // Without stopping the earlier routine, requests at 0 and 1.5 seconds would hide the notice at
  // 2; restarted, it stays until 3.5.
  if (_enumerator) StopCoroutine(_enumerator);
  _enumerator = StartCoroutine(HideNoticeRoutine());
}

Platform::Routine AdsManager::HideNoticeRoutine() {
  co_await Platform::WaitForSeconds(NoticeSeconds);
  if (Platform::GameObject* notice = adsIsNotReady.get()) notice->SetActive(false);
  // Clears the handle so that the next ShowNotice does not try to stop a finished routine.
  _enumerator = {};
}

void AdsManager::SendTellarEvents(int displayingLevel) {
  const auto* settings = TovmarGame::Settings::AdsSettings::Current();
  if (!settings) {
    TovmarLogger::LogWarning("no AdsSettings asset; the level milestone is not reported");
    return;
  }
  const std::string& token = settings->TokenForLevel(displayingLevel);
  // A malformed or empty token ends here with a warning instead of reaching the attribution
  // service.
  if (!TovmarGame::Settings::IsAttributionToken(token)) {
    TovmarLogger::LogWarning("AdsSettings holds no valid attribution token for level " +
                             std::to_string(displayingLevel) + "; the milestone is not reported");
    return;
  }
  Platform::AttributionEvents().TrackEvent(token);
}

}  // namespace TovmarGame::Managers
