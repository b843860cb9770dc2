/*
 * Simulates advertisements as a small state machine advanced once per frame by OnInput, which
 * finishes initialisation, raises queued failures and ends an advertisement whose time is up. A
 * Show call either starts one through Begin or queues a failure for OnInput. Begin and End are the
 * only places that change what is on screen, so at most one advertisement shows at a time. End
 * also serves the player's Skip and Close buttons.
 */
#include "platform/services/ad_network.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Platform {

double AdNetwork::Now() const { return Time::realtimeAsDouble(); }

void AdNetwork::Init(std::string_view /*appKey*/, bool /*isDebugEnabled*/) {
  // A repeated Init must not push back the time at which initialisation completes.
  if (initStarted_) return;
  initStarted_ = true;
  initAt_ = Now() + kInitDelay;
  dueFailures_.reserve(4);
  raising_.reserve(4);
}

void AdNetwork::SetRewardedResultCallback(RewardedResultCallback callback) {
  resultCallback_ = std::move(callback);
}

void AdNetwork::LoadBanner(bool autoShow) {
  bannerLoaded_ = true;
  if (autoShow) bannerVisible_ = true;
}

void AdNetwork::ShowBanner() {
  if (bannerLoaded_) bannerVisible_ = true;
}

void AdNetwork::HideBanner() { bannerVisible_ = false; }

void AdNetwork::LoadInterstitial() { interstitialRequested_ = true; }

bool AdNetwork::IsInterstitialReady() const {
  // Under "fail" no interstitial loads: a shown one that never closed would
  // leave its requester waiting for ever.
  const bool fills = policy_ == AdPolicy::Finish || policy_ == AdPolicy::Skip;
  // The request flag is not cleared by showing, so one LoadInterstitial covers later shows too.
  return initialized_ && interstitialRequested_ && !IsShowing() && fills;
}

void AdNetwork::ShowInterstitial() {
  if (!IsInterstitialReady()) {
    dueFailures_.push_back(Failure::InterstitialNotReady);
    return;
  }
  Begin(AdKind::Interstitial);
}

bool AdNetwork::IsRewardedVideoAvailable() const {
  // The Fail policy still counts as available: the failure then comes from playing, not from a
  // lack of inventory.
  return initialized_ && !IsShowing() && policy_ != AdPolicy::Unavailable;
}

void AdNetwork::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) {
    dueFailures_.push_back(Failure::RewardedNotAvailable);
    return;
  }
  if (policy_ == AdPolicy::Fail) {
    dueFailures_.push_back(Failure::RewardedFailedToPlay);
    return;
  }
  Begin(AdKind::Rewarded);
}

void AdNetwork::SetPolicy(AdPolicy policy) {
  // Read before policy_ is overwritten. ReportLoaded checks the new policy, so the assignment must
  // come before that call.
  const bool wasEmpty = policy_ == AdPolicy::Unavailable;
  policy_ = policy;
  Log::Info(std::string("ads: policy ") + ToString(policy));
  // Icons that show "loading" wait for this to come back.
  if (wasEmpty && policy != AdPolicy::Unavailable && initialized_ && !IsShowing()) ReportLoaded();
}

double AdNetwork::SecondsLeft() const {
  if (!IsShowing()) return 0;
  // An advertisement shown 2 s ago has 3 s left; past 5 s the clamp holds the result at 0.
  return std::max(0.0, shownAt_ + kShowDuration - Now());
}

bool AdNetwork::CanClose() const { return IsShowing() && SecondsLeft() <= 0; }

// Works at any moment, without waiting for kSkipAfter, and a rewarded video ended this way reports
// Skipped even after its full time.
bool AdNetwork::UserSkip() {
  if (!IsShowing()) return false;
  End(Outcome::Skipped);
  return true;
}

bool AdNetwork::UserClose() {
  if (!CanClose()) return false;
  End(Outcome::Watched);
  return true;
}

void AdNetwork::OnInput() {
  if (initStarted_ && !initialized_ && Now() >= initAt_) {
    // Set before the notifications so that a handler can already show an advertisement.
    initialized_ = true;
    OnSdkInitialized();
    ReportLoaded();
  }
  if (!dueFailures_.empty()) {
    // Handlers may ask again; their failures wait for the next frame.
    raising_.swap(dueFailures_);
    // A handler that calls Show may append to dueFailures_, which would invalidate this loop if it
    // walked that vector. Swapping also lets both vectors keep their storage.
    for (Failure f : raising_) RaiseFailure(f);
    raising_.clear();
  }
  if (!IsShowing()) return;
  const double elapsed = Now() - shownAt_;
  // The Skip policy ends the advertisement after 2 s even in interactive mode. Otherwise
  // interactive mode waits here for UserClose, and without it the advertisement ends as watched
  // after 5 s.
  if (showingPolicy_ == AdPolicy::Skip && elapsed >= kSkipAfter) {
    End(Outcome::Skipped);
  } else if (!interactive_ && elapsed >= kShowDuration) {
    End(Outcome::Watched);
  }
}

void AdNetwork::Begin(AdKind kind) {
  showing_ = kind;
  showingPolicy_ = policy_;
  shownAt_ = Now();
  if (kind == AdKind::Rewarded) {
    OnSdkRewardedVideoOpened();
  } else {
    OnSdkInterstitialOpened();
  }
}

void AdNetwork::End(Outcome outcome) {
  const AdKind kind = showing_;
  // Cleared before the handlers run, so they see nothing on screen and may start the next
  // advertisement; the kind is copied first for the branch below.
  showing_ = AdKind::None;
  if (kind == AdKind::Rewarded) {
    OnSdkRewardedVideoClosed();
    OnRewardedVideoClosed();
    DeliverResult(outcome == Outcome::Watched ? AdResult::Finished : AdResult::Skipped);
  } else {
    OnSdkInterstitialClosed();
    OnInterstitialDismissed();
  }
  ReportLoaded();
}

void AdNetwork::ReportLoaded() {
  if (policy_ == AdPolicy::Unavailable) return;
  OnAdLoaded();
  OnRewardedVideoLoaded("rewarded");
}

void AdNetwork::RaiseFailure(Failure failure) {
  switch (failure) {
    case Failure::RewardedNotAvailable:
      OnRewardedVideoFailed("509", "no rewarded video is available");
      DeliverResult(AdResult::Failed);
      break;
    case Failure::RewardedFailedToPlay:
      OnRewardedVideoFailed("1022", "the rewarded video failed to play");
      OnRewardedVideoFailedToPlay();
      DeliverResult(AdResult::Failed);
      // Only this failure reports loaded again, because the network did have a video to offer.
      ReportLoaded();
      break;
    case Failure::InterstitialNotReady:
      OnAdFailed("no interstitial is ready");
      break;
  }
}

void AdNetwork::DeliverResult(AdResult result) {
  // A copy: the callback may replace itself.
  if (RewardedResultCallback cb = resultCallback_) cb(result);
}

AdNetwork& AdNetwork::Current() { return Engine::Current().Module<AdNetwork>(); }

}  // namespace Platform
