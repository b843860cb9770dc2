#pragma once
// The advertising mediation wrapper as the game's ads manager drives it:
// initialise, banner, interstitial and rewarded advertisements, a rewarded
// result callback and the wrapper's and its SDK's notifications.
// Every notification is raised on the main thread, from the engine frame.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/event.h"

namespace Platform {

enum class AdResult { Failed, Skipped, Finished };

class MediationWrapper {
 public:
  using RewardedResultCallback = std::function<void(AdResult)>;

  virtual ~MediationWrapper() = default;

  virtual void Init(std::string_view appKey, bool isDebugEnabled) = 0;
  // Called once for every rewarded video that was asked to show.
  virtual void SetRewardedResultCallback(RewardedResultCallback callback) = 0;

  virtual void LoadBanner(bool autoShow) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  // The wrapper's notifications.
  Event<> OnSdkInitialized;
  Event<> OnAdLoaded;
  Event<const std::string&> OnAdFailed;  // reason
  Event<> OnInterstitialDismissed;
  Event<const std::string&, const std::string&> OnRewardedVideoFailed;  // code, message
  Event<> OnRewardedVideoFailedToPlay;
  Event<> OnRewardedVideoClosed;
  Event<const std::string&> OnRewardedVideoLoaded;  // placement
  // The mediation SDK's own: the advertisement took or left the screen.
  Event<> OnSdkInterstitialOpened;
  Event<> OnSdkInterstitialClosed;
  Event<> OnSdkRewardedVideoOpened;
  Event<> OnSdkRewardedVideoClosed;
};

}  // namespace Platform
