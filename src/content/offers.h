#pragma once
// The advertisements and offers as scene content: the ads manager with its
// "ads are not ready" notice, the attribution milestone on every completed
// level, the pop-up panel with one pop-up per offer kind, the six offer
// buttons, the auto-tap badge and the offer scheduler bound to the
// level-start channel.
//
// Pop-up buttons are "popup.reward" and "popup.nothanks" on every pop-up
// (one is open at a time), its main text "popup.value"; offer buttons are
// "offer.<Kind>".
namespace Platform {
class Scene;
}

namespace Content {

inline constexpr const char* kPopUpReward = "popup.reward";
inline constexpr const char* kPopUpNoThanks = "popup.nothanks";
// What the open pop-up gives: its seconds, prize or coins.
inline constexpr const char* kPopUpValue = "popup.value";
inline constexpr const char* kAdsNotReady = "ads.notready";
inline constexpr const char* kAutoTapBadge = "autotap.badge";

// Before anything that asks for an advertisement: the ads manager's
// creation step initialises the advertising wrapper.
void BuildAds(Platform::Scene& scene);
// After the menu manager and the merge grid exist.
void BuildOffers(Platform::Scene& scene);

}  // namespace Content
