/*
 * Sells one kind of upgrade for money or for a rewarded ad, and keeps its price and buttons up to
 * date. Both ways of paying end in OnClick, which raises the upgrade's event, advances _step and
 * stores it. At start-up the stored purchases run through the same IncrementItem. Until that
 * replay is done and the condition is ready, the buy item, the ad button and the maxItem mark all
 * stay off.
 */
#include "merge/incremental_buyer.h"

#include <string>

#include "cutting/diamond_controller.h"
#include "framework/extensions/scene_object_extensions.h"
#include "merge/incremental_event_controller.h"
#include "merge/incremental_price.h"
#include "persistence/save_system.h"
#include "remote/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/beacon_controller.h"

namespace Game::Scripts::Play {

namespace {

using TovmarGame::Managers::AdsManager;
using TovmarGame::Utilities::Extensions::SceneObjectExtensions;

// The first component of the object that is a purchase condition.
Platform::Component* FindConditional(const Platform::GameObject& go) {
  for (const auto& c : go.components())
    if (c->IsAlive() && c->As<IConditional>()) return c.get();
  return nullptr;
}

}  // namespace

std::string IncrementalBuyer::ButtonName() const {
  return IncrementalTypeName(type) + "_" + std::string(IncrementalButtonKey);
}

IConditional* IncrementalBuyer::Conditional() const {
  // The condition is kept as a component and cast on each use; without one the cast gives null,
  // which the callers test for.
  return dynamic_cast<IConditional*>(_conditional.get());
}

bool IncrementalBuyer::Ready() const {
  IConditional* conditional = Conditional();
  // An object without a condition waits for the replay alone.
  return _replayed && (!conditional || conditional->IsReady());
}

void IncrementalBuyer::Start() {
  SceneObjectExtensions::SetActiveIfAny(maxItem.get(), false);
  _conditional = FindConditional(*gameObject());
  _uISettings = GetComponent<IncrementalUI>();

  if (Platform::UI::Button* ads = adsButton.get()) ads->onClick.AddListener([this] { OnClickAdsButton(); }, this);
  if (Platform::UI::Button* buy = buyButton.get()) buy->onClick.AddListener([this] { OnClickButton(); }, this);
  // Conditions such as ConditionSpeed subscribe in their own Start, and an event raised before
  // that would go uncounted, so the replay is put off.
  Invoke("SetStartInvoke", StartReplayDelay, [this] { SetStartInvoke(); });
  SetPrice();
  DiamondController::OnDiamondAmountChanged.Subscribe([this] { OnDiamondAmountChange(); }, this);
  // No ad counts as loaded until RewardedVideoLoaded is raised.
  UnLoadingAd();
  AdsManager::RewardedVideoLoaded.Subscribe([this] { ChangeAdsImage(); }, this);
  AdsManager::RewardedVideoStarted.Subscribe([this] { UnLoadingAd(); }, this);
}

void IncrementalBuyer::OnDestroy() {
  DiamondController::OnDiamondAmountChanged.UnsubscribeAll(this);
  AdsManager::RewardedVideoLoaded.UnsubscribeAll(this);
  AdsManager::RewardedVideoStarted.UnsubscribeAll(this);
  if (Platform::UI::Button* ads = adsButton.get()) ads->onClick.RemoveListeners(this);
  if (Platform::UI::Button* buy = buyButton.get()) buy->onClick.RemoveListeners(this);
}

void IncrementalBuyer::SetPrice() {
  _price = IncrementalPrice(_step, baseValue, increaseAmount, expoRatio);
  IConditional* conditional = Conditional();
  const bool condition = conditional ? conditional->CheckCondition() : false;
  if (IncrementalUI* ui = _uISettings.get()) ui->SetText(_price, condition, type);
  // A new price changes what is affordable, so the buttons are checked again at once.
  OnDiamondAmountChange();
}

void IncrementalBuyer::OnDiamondAmountChange() {
  IConditional* conditional = Conditional();
  const bool condition = conditional ? conditional->CheckCondition() : true;
  const float money = DiamondController::Instance()->DiamondAmount();
  // Having exactly the price is enough: 50 in hand affords a price of 50.
  const bool affordable = money >= static_cast<float>(_price);
  // Until the saved state is back both buttons wait (the price shows).
  const bool ready = Ready();

  // Once ready, the three cases exclude each other: a reached limit shows maxItem, enough money
  // passes the buy check, and too little money offers the ad.
  SceneObjectExtensions::SetActiveIfAny(maxItem.get(), ready && !condition);
  if (IncrementalUI* ui = _uISettings.get()) ui->CheckItem(ready && affordable && condition);
  if (Platform::UI::Button* ads = adsButton.get()) ads->gameObject()->SetActive(ready && condition && !affordable);
}

void IncrementalBuyer::OnClickButton() {
  if (!Ready()) return;
  // Charged before OnClick, which replaces _price with that of the next purchase.
  DiamondController::Instance()->ChangeDiamondAmount(-static_cast<float>(_price), false);
  OnClick(CurrencyKey);
}

void IncrementalBuyer::OnClickAdsButton() {
  UnLoadingAd();
  AdsManager::Instance()->DisplayRewardedAd(ButtonName(), AdsManager::CompletionTo(this, &IncrementalBuyer::OnRewardedAdResult));
}

void IncrementalBuyer::OnRewardedAdResult(bool success) {
  // An ad that did not succeed buys nothing; one that did leads to OnClick without a charge.
  if (!success) return;
  OnClick(RewardedKey);
  AdsManager::Instance()->RewardedSuccessEvent();
}

void IncrementalBuyer::OnClick(std::string_view key) {
  BuyIncrementalEvent(key);
  IncrementItem(false);
  // Stored after the increment, so the saved degree is the number of purchases made, which
  // SetStartInvoke replays.
  SaveSystem::Instance()->SetUnitDegree(IncrementalTypeName(type), _step);
  if (IncrementalUI* ui = _uISettings.get()) ui->OnPressed();
}

void IncrementalBuyer::BuyIncrementalEvent(std::string_view purchaseTypeString) {
  const std::string buttonName = ButtonName();
  TovmarGame::Managers::AnalyticsManager::Instance()->SendEvent(
      IncrementalButtonKey, {{buttonName, std::string(purchaseTypeString)}});
  BeaconController::Instance()->CreateBeaconEvent(IncrementalButtonKey, buttonName, purchaseTypeString);
}

void IncrementalBuyer::IncrementItem(bool isStart) {
  // Raised before SetPrice, so a condition that counts the event has moved on when it is asked.
  // With ConditionSpeed, the eleventh purchase thus shows the limit in the same call.
  if (!isStart) IncrementalEventController::Instance()->RaiseRelatedItem(type);
  ++_step;
  SetPrice();
}

void IncrementalBuyer::SetStartInvoke() {
  const int purchases = SaveSystem::Instance()->GetUnitDegree(IncrementalTypeName(type));
  // The coins bought come back from the grid's record, not as new coins.
  const bool priceOnly = type == IncrementalType::AddCoin;
  // A stored count of 3 leaves _step at 3. For AddCoin the flag is true, so only step and price
  // advance; the other types also raise their event once per stored purchase.
  for (int i = 0; i < purchases; ++i) IncrementItem(priceOnly);
  _replayed = true;
  // Ready() was false throughout the loop, so the buttons are worked out again now that _replayed
  // is set.
  SetPrice();
}

void IncrementalBuyer::ChangeAdsImage() {
  SceneObjectExtensions::SetActiveIfAny(adLoadedImage.get(), true);
  SceneObjectExtensions::SetActiveIfAny(adLoadingImage.get(), false);
}

// Reached from Start, from a tap on the ad button and when an ad starts; only RewardedVideoLoaded
// switches the images back.
void IncrementalBuyer::UnLoadingAd() {
  SceneObjectExtensions::SetActiveIfAny(adLoadedImage.get(), false);
  SceneObjectExtensions::SetActiveIfAny(adLoadingImage.get(), true);
}

}  // namespace Game::Scripts::Play
