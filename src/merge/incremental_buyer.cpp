#include "merge/incremental_buyer.h"

#include <string>

#include "cutting/diamond_controller.h"
#include "merge/incremental_event_controller.h"
#include "merge/incremental_price.h"
#include "persistence/save_system.h"
#include "services/analytics_manager.h"
#include "services/beacon_controller.h"

namespace Game::Scripts::Play {

namespace {

void Show(Platform::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The first component of the object that is a purchase condition.
Platform::Component* FindConditional(const Platform::GameObject& go) {
  for (const auto& c : go.components())
    if (c->IsAlive() && dynamic_cast<IConditional*>(c.get())) return c.get();
  return nullptr;
}

}  // namespace

std::string IncrementalBuyer::ButtonName() const {
  return IncrementalTypeName(type) + "_" + std::string(IncrementalButtonKey);
}

IConditional* IncrementalBuyer::Conditional() const {
  return dynamic_cast<IConditional*>(_conditional.get());
}

void IncrementalBuyer::Start() {
  Show(maxItem.get(), false);
  _conditional = FindConditional(*gameObject());
  _uISettings = GetComponent<IncrementalUI>();

  if (Platform::UI::Button* ads = adsButton.get()) ads->onClick.AddListener([this] { OnClickAdsButton(); }, this);
  if (Platform::UI::Button* buy = buyButton.get()) buy->onClick.AddListener([this] { OnClickButton(); }, this);
  Invoke("SetStartInvoke", StartReplayDelay, [this] { SetStartInvoke(); });
  SetPrice();
  DiamondController::OnDiamondAmountChanged.Subscribe([this] { OnDiamondAmountChange(); }, this);
  UnLoadingAd();
  // ChangeAdsImage on the ads manager's RewardedVideoLoaded and UnLoadingAd
  // on its RewardedVideoStarted subscribe here once the ads manager exists.
}

void IncrementalBuyer::OnDestroy() {
  DiamondController::OnDiamondAmountChanged.UnsubscribeAll(this);
  if (Platform::UI::Button* ads = adsButton.get()) ads->onClick.RemoveListeners(this);
  if (Platform::UI::Button* buy = buyButton.get()) buy->onClick.RemoveListeners(this);
}

void IncrementalBuyer::SetPrice() {
  _price = IncrementalPrice(_step, baseValue, increaseAmount, expoRatio);
  IConditional* conditional = Conditional();
  const bool condition = conditional ? conditional->CheckCondition() : false;
  if (IncrementalUI* ui = _uISettings.get()) ui->SetText(_price, condition, type);
  OnDiamondAmountChange();
}

void IncrementalBuyer::OnDiamondAmountChange() {
  IConditional* conditional = Conditional();
  const bool condition = conditional ? conditional->CheckCondition() : true;
  const float money = DiamondController::Instance()->DiamondAmount();
  const bool affordable = money >= static_cast<float>(_price);

  Show(maxItem.get(), !condition);
  if (IncrementalUI* ui = _uISettings.get()) ui->CheckItem(affordable && condition);
  if (Platform::UI::Button* ads = adsButton.get()) ads->gameObject()->SetActive(condition && !affordable);
}

void IncrementalBuyer::OnClickButton() {
  DiamondController::Instance()->ChangeDiamondAmount(-static_cast<float>(_price), false);
  OnClick(CurrencyKey);
}

void IncrementalBuyer::OnClickAdsButton() {
  UnLoadingAd();
  // The ads manager's event name becomes ButtonName() and its rewarded
  // advertisement is asked for here, with OnRewardedAdResult as the
  // callback, once the ads manager exists. Until then the click grants
  // nothing.
}

void IncrementalBuyer::OnRewardedAdResult(bool success) {
  if (!success) return;
  OnClick(RewardedKey);
  // The ads manager's RewardedSuccessEvent() follows here once it exists.
}

void IncrementalBuyer::OnClick(std::string_view key) {
  BuyIncrementalEvent(key);
  IncrementItem(false);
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
  if (!isStart) IncrementalEventController::Instance()->RaiseRelatedItem(type);
  ++_step;
  SetPrice();
}

void IncrementalBuyer::SetStartInvoke() {
  const int purchases = SaveSystem::Instance()->GetUnitDegree(IncrementalTypeName(type));
  // The coins bought come back from the grid's record, not as new coins.
  const bool priceOnly = type == IncrementalType::AddCoin;
  for (int i = 0; i < purchases; ++i) IncrementItem(priceOnly);
  SetPrice();
}

void IncrementalBuyer::ChangeAdsImage() {
  Show(adLoadedImage.get(), true);
  Show(adLoadingImage.get(), false);
}

void IncrementalBuyer::UnLoadingAd() {
  Show(adLoadedImage.get(), false);
  Show(adLoadingImage.get(), true);
}

}  // namespace Game::Scripts::Play
