#pragma once
// The tap ray of the cutting line: a touch that begins in this frame is
// cast from the main camera into the scene. An advertisement coin or the
// column advertisement it hits asks for its rewarded advertisement; a
// watched one converts the coin or starts the first-column boost, and the
// claim is counted and reported. A press on the interface claims nothing.
//
// Owns: the main camera (taken when the scene starts), the layers the ray
// hits (scene data). Stores one claim counter per offer name in the
// preference store ("random_coin_ad_event", "column_ad_event").
// Calls: AdsManager, CoinAds::OnHitItem, ColumnAdsObjectSprites::BoostItem,
// CylinderSetter::OnAcceptColumn. Raises "offer_claimed_event" to both
// analytics services.
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace Game::Scripts::Play {

class CoinAds;
class ColumnAdsObjectSprites;

class RaySender : public Platform::Component {
 public:
  static constexpr std::string_view OfferClaimedEventKey = "offer_claimed_event";
  static constexpr std::string_view RandomCoinOfferKey = "random_coin_ad_event";
  static constexpr std::string_view ColumnOfferKey = "column_ad_event";
  static constexpr float RayLength = 1000.0f;

  int mask = 0;

  // The tap at a screen position (pixels, origin bottom left): what Update
  // does with a touch that began.
  void SendRay(Platform::Vector2 screenPosition);
  void TriggerEvent(std::string_view name);
  void ClaimedEventTrigger(std::string_view name, int count);

  void Start() override;
  void Update() override;

 private:
  void OnCoinRewarded(Platform::Ref<CoinAds> coin, bool success);
  void OnColumnRewarded(Platform::Ref<ColumnAdsObjectSprites> column, bool success);

  Platform::Ref<Platform::Camera> _camera;
};

}  // namespace Game::Scripts::Play
