/*
 * Switches the coin picture by index and swaps the loading and loaded pictures as advertisement
 * events arrive. The subscriptions made in Start carry this object as their key, and OnDestroy
 * removes them by it, so no event calls into a destroyed component.
 */
#include "levels/panels/coin_image_controller.h"

#include "platform/core/game_object.h"
#include "remote/ads_manager.h"

namespace TovmarGame::UI {

namespace {
void SetActive(const Platform::Ref<Platform::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void CoinImageController::Start() {
  ShowAdLoading();
  Managers::AdsManager::RewardedVideoLoaded.Subscribe([this] { ShowAdLoaded(); }, this);
  Managers::AdsManager::RewardedVideoStarted.Subscribe([this] { ShowAdLoading(); }, this);
}

void CoinImageController::OnDestroy() {
  Managers::AdsManager::RewardedVideoLoaded.UnsubscribeAll(this);
  Managers::AdsManager::RewardedVideoStarted.UnsubscribeAll(this);
}

void CoinImageController::SetIndex(int index) {
  // All pictures go off first, so an index out of range, such as 3 with three coins, leaves none
  // showing.
  for (const auto& coin : coins) SetActive(coin, false);
  if (index >= 0 && static_cast<size_t>(index) < coins.size()) SetActive(coins[static_cast<size_t>(index)], true);
}

void CoinImageController::ShowAdLoading() {
  SetActive(adLoadingImage, true);
  SetActive(adLoadedImage, false);
}

void CoinImageController::ShowAdLoaded() {
  SetActive(adLoadedImage, true);
  SetActive(adLoadingImage, false);
}

}  // namespace TovmarGame::UI
