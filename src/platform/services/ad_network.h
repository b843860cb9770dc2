#pragma once
// The simulated ad network behind the mediation wrapper. It runs on real
// time (frames keep coming while the game is paused for an advertisement):
// the SDK reports itself initialised 1 s after Init, then an advertisement
// loaded; a shown advertisement lasts 5 s and the policy in force when it
// started decides how it ends. After every advertisement that ended it
// reports loaded again, as a network that refills its inventory would.
//
// Owns: the network's state (initialisation, banner, the one advertisement
// on screen, failures due next frame). Listens to: the engine frame
// (OnInput). Raises: every MediationWrapper notification, never from inside
// a Show call (failures come on the next frame, like a real SDK's callbacks).
//
// In a window the player ends a watched advertisement with the card's
// "Close" button (SetInteractive(true)); headless it ends by itself.
#include <vector>

#include "platform/core/engine.h"
#include "platform/services/ad_policy.h"
#include "platform/services/mediation_wrapper.h"

namespace Platform {

enum class AdKind { None, Rewarded, Interstitial };

class AdNetwork : public EngineModule, public MediationWrapper {
 public:
  static constexpr double kInitDelay = 1.0;
  static constexpr double kShowDuration = 5.0;
  static constexpr double kSkipAfter = 2.0;

  void Init(std::string_view appKey, bool isDebugEnabled) override;
  void SetRewardedResultCallback(RewardedResultCallback callback) override;

  void LoadBanner(bool autoShow) override;
  void ShowBanner() override;
  void HideBanner() override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial() override;

  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo() override;

  // The policy from now on; an advertisement on screen keeps its own.
  void SetPolicy(AdPolicy policy);
  AdPolicy policy() const { return policy_; }
  void SetInteractive(bool on) { interactive_ = on; }

  // What the full-screen card needs.
  bool isInitialized() const { return initialized_; }
  bool isBannerShowing() const { return bannerLoaded_ && bannerVisible_; }
  bool IsShowing() const { return showing_ != AdKind::None; }
  AdKind ShowingKind() const { return showing_; }
  double SecondsLeft() const;
  bool CanClose() const;  // the 5 s are over and the card waits for "Close"
  // The card's "Skip": ends the advertisement now, not watched.
  bool UserSkip();
  // The card's "Close": ends a watched advertisement once its time is over.
  bool UserClose();

  void OnInput() override;

  static AdNetwork& Current();

 private:
  enum class Outcome { Watched, Skipped };
  enum class Failure { RewardedNotAvailable, RewardedFailedToPlay, InterstitialNotReady };

  double Now() const;
  void Begin(AdKind kind);
  void End(Outcome outcome);
  void ReportLoaded();
  void RaiseFailure(Failure failure);
  void DeliverResult(AdResult result);

  AdPolicy policy_ = AdPolicy::Finish;
  bool interactive_ = false;

  bool initStarted_ = false;
  bool initialized_ = false;
  double initAt_ = 0;

  bool bannerLoaded_ = false;
  bool bannerVisible_ = false;
  bool interstitialRequested_ = false;

  AdKind showing_ = AdKind::None;
  AdPolicy showingPolicy_ = AdPolicy::Finish;
  double shownAt_ = 0;

  std::vector<Failure> dueFailures_;
  std::vector<Failure> raising_;
  RewardedResultCallback resultCallback_;
};

}  // namespace Platform
