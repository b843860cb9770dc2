/*
 * Turns a touch into a physics ray and, where it meets an offer, into a request for a rewarded
 * advertisement. Control runs from Update through SendRay to the advertisement manager and comes
 * back in one of two callbacks. On success these apply the reward, then TriggerEvent stores the
 * raised count and ClaimedEventTrigger reports it.
 */
#include "cutting/ray_sender.h"

#include <climits>
#include <string>

#include "cutting/coin_wrapper.h"
#include "cutting/cylinder_setter.h"
#include "framework/input/universal_input.h"
#include "offers/coin_ads.h"
#include "offers/coin_ads_area.h"
#include "offers/column_ads_object_sprites.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/services/progress_stores.h"
#include "remote/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/beacon_controller.h"
#include "services/input_manager.h"

namespace Game::Scripts::Play {

namespace {

using TovmarGame::Managers::AdsManager;
using TovmarGame::Utilities::UniversalInput;

}  // namespace

void RaySender::Start() { _camera = Platform::Camera::main(); }

void RaySender::Update() {
  if (UniversalInput::touchCount() == 0) return;
  const Platform::Touch touch = UniversalInput::GetTouch(0);
  // Only the frame the finger touches down counts, not holding or moving.
  if (touch.phase != Platform::TouchPhase::Began) return;
  SendRay(touch.position);
}

void RaySender::SendRay(Platform::Vector2 screenPosition) {
  // A press on a button never also claims the offer behind it.
  if (TovmarGame::Managers::InputManager::IsOnInterface()) return;
  // The main camera may not have existed at the start or may have been replaced since, so an empty
  // reference is looked up again.
  if (!_camera) _camera = Platform::Camera::main();
  Platform::Camera* camera = _camera.get();
  if (!camera) return;
  Platform::RaycastHit hit;
  if (!Platform::Physics::Raycast(camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0}), RayLength, mask,
                                  hit))
    return;
  if (!Platform::IsAlive(hit.collider)) return;
  // The result may arrive after this component is destroyed; the Ref then yields null and the
  // callback does nothing.
  Platform::Ref<RaySender> self(this);
  // The collider may sit on a child, so the offer is searched for among its parents. A coin area
  // is tried first and, once found, ends the tap even when its coin is no offer.
  if (auto* area = hit.collider->GetComponentInParent<CoinAdsArea>()) {
    CoinAds* coinAds = area->coinAds.get();
    const CoinWrapper* coin = coinAds ? coinAds->CoinItem() : nullptr;
    // A coin that became normal is no offer any more.
    if (!coin || coin->TypeCoin() != CoinType::AdsCoin) return;
    Platform::Ref<CoinAds> target(coinAds);
    AdsManager::Instance()->DisplayRewardedAd(RandomCoinOfferKey, [self, target](bool success) {
      if (RaySender* sender = self.get()) sender->OnCoinRewarded(target, success);
    });
    return;
  }
  if (auto* column = hit.collider->GetComponentInParent<ColumnAdsObjectSprites>()) {
    Platform::Ref<ColumnAdsObjectSprites> target(column);
    AdsManager::Instance()->DisplayRewardedAd(ColumnOfferKey, [self, target](bool success) {
      if (RaySender* sender = self.get()) sender->OnColumnRewarded(target, success);
    });
  }
}

void RaySender::OnCoinRewarded(Platform::Ref<CoinAds> coin, bool success) {
  if (!success) return;
  // Converted only while it is still the front coin of its pipe; the
  // claim counts either way.
  if (CoinAds* live = coin.get()) live->OnHitItem();
  TriggerEvent(RandomCoinOfferKey);
  AdsManager::Instance()->RewardedSuccessEvent();
}

void RaySender::OnColumnRewarded(Platform::Ref<ColumnAdsObjectSprites> column, bool success) {
  if (!success) return;
  if (ColumnAdsObjectSprites* live = column.get()) live->BoostItem();
  TriggerEvent(ColumnOfferKey);
  // Runs even when the column object is gone, since the watched advertisement still counts as a
  // claim.
  CylinderSetter::Instance()->OnAcceptColumn();
  AdsManager::Instance()->RewardedSuccessEvent();
}

void RaySender::TriggerEvent(std::string_view name) {
  Platform::PreferenceStore& prefs = Platform::Services::Preferences();
  const std::string key(name);
  // A name never claimed reads 0, so its first claim is stored and reported as 1.
  const int stored = prefs.GetInt(key, 0);
  // A counter at the top stays there instead of wrapping negative.
  const int count = stored == INT_MAX ? INT_MAX : stored + 1;
  prefs.SetInt(key, count);
  // Flushed before reporting, so the store is updated ahead of the events that carry the count.
  Platform::Services::Flush();
  ClaimedEventTrigger(name, count);
}

void RaySender::ClaimedEventTrigger(std::string_view name, int count) {
  // Both services get the same name and count; here the count travels as text under the offer's
  // name.
  TovmarGame::Managers::AnalyticsManager::Instance()->SendEvent(OfferClaimedEventKey,
                                                               {{std::string(name), std::to_string(count)}});
  BeaconController::Instance()->CreateBeaconEvent(OfferClaimedEventKey, name, count);
}

}  // namespace Game::Scripts::Play
