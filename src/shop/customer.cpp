/*
 * Takes one customer from arrival to exit through chained tweens guarded by flags. GoPoint walks
 * it to a place and, on arrival, marks it waiting, shows its signs and starts a VIP's countdown. A
 * tap leads to ExchangeCurrency, at once or after an advertisement, and that schedules GoAway; a
 * countdown that runs out calls GoAway directly. _isPaid and _isLeaving keep payment and departure
 * from happening twice, whichever of these arrives first. GoAway gives back the model, leaves the
 * queue, walks out and destroys the object.
 */
#include "shop/customer.h"

#include <cmath>
#include <string>

#include "cutting/diamond_controller.h"
#include "cutting/income_source.h"
#include "framework/extensions/list_extensions.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/tween_manager.h"
#include "platform/ui/ui_tweens.h"
#include "remote/ads_manager.h"
#include "services/sound_manager.h"
#include "shop/currency_counter.h"
#include "shop/customer_manager.h"

namespace Game::Scripts::Play {

using Platform::Ease;
using Platform::Tweens;

void Customer::Awake() {
  _customerList.clear();
  // Bounded by the list's real length too, so each stored number is a valid index into
  // defaultAnimators.
  const int models = std::min(kDefaultModelCount, static_cast<int>(defaultAnimators.size()));
  for (int i = 0; i < models; ++i) _customerList.push_back(i);
  // Invoke finds the method by this name when the paid customer's delay is over.
  RegisterMethod("GoAway", [this] { GoAway(); });
}

void Customer::Start() {
  CurrencyCounter::OnCurrencyChange.Subscribe([this](float currency) { OnCurrencyChange(currency); }, this);
  // The event comes only with a change, so the sign is set once here from the present balance.
  OnCurrencyChange(static_cast<float>(CurrencyCounter::Instance()->ActiveCurrencyCount()));
}

void Customer::OnDestroy() { CurrencyCounter::OnCurrencyChange.UnsubscribeAll(this); }

// Must come after Awake, which fills _customerList; with that list empty a default customer gets
// no model.
void Customer::Initiation(CustomerType type, int64_t currency, int64_t diamond) {
  requireCurrency = currency;
  diamondCurrency = diamond;
  if (currencyTextMesh) {
    // Appended rather than summed: GCC 12 warns falsely on string + to_string here.
    std::string price(DollarSymbolKey);
    price += std::to_string(requireCurrency);
    currencyTextMesh->text = std::move(price);
  }
  if (diamondTextMesh) diamondTextMesh->text = std::to_string(diamondCurrency);

  if (type != CustomerType::Default && type != CustomerType::Vip) {
    Platform::Log::Error("shop: customerType " + std::to_string(static_cast<int>(type)) +
                         " is out of range; the customer comes as a default one");
    type = CustomerType::Default;
  }
  customerType = type;
  Platform::GameObject* model = nullptr;
  // A VIP without any VIP models drops to the next branch and becomes a default customer, with no
  // countdown and no advertisement.
  if (type == CustomerType::Vip && !vipAnimators.empty()) {
    const int count = static_cast<int>(vipAnimators.size());
    // The index is shared by all customers, so VIPs take the models in turn: with three models, 0,
    // 1, 2, then 0 again. The remainder also keeps it in range if this list is shorter than the
    // one that last moved it.
    model = vipAnimators[static_cast<size_t>(_vipCustomerIndex % count)].get();
    _vipCustomerIndex = (_vipCustomerIndex + 1) % count;
  } else if (!_customerList.empty()) {
    customerType = CustomerType::Default;
    using TovmarGame::Utilities::Extensions::ListExtensions;
    CustomerManager* manager = CustomerManager::Instance();
    try {
      _customerModelIndex = ListExtensions::RandomElement(_customerList, manager->ActiveCustomerAnimators());
    } catch (const std::out_of_range& e) {
      // Every model is in the shop already (the queue is longer than the
      // models): share one rather than come without a body.
      Platform::Log::Error(std::string("shop: ") + e.what() + "; a customer shares a model");
      _customerModelIndex = ListExtensions::RandomElement(_customerList);
    }
    model = defaultAnimators[static_cast<size_t>(_customerModelIndex)].get();
    // Books the index as in use; GoAway gives it back through RemoveAnim.
    manager->AddAnim(_customerModelIndex);
  }
  if (model) {
    model->SetActive(true);
    _targetAnimator = model->GetComponent<Platform::Animator>();
  }
  // SetSpritesActive leaves these objects alone for a default customer, so they have to be hidden
  // here.
  if (customerType != CustomerType::Vip)
    for (const auto& go : vipCustomerObjects)
      if (go) go->SetActive(false);
}

void Customer::OnCurrencyChange(float currency) {
  // Three decimals, half to even: cents that add up to a whole dollar in a
  // float's last bits still cover it.
  const double rounded = std::nearbyint(static_cast<double>(currency) * 1000.0) / 1000.0;
  const bool covered = rounded >= static_cast<double>(requireCurrency);
  if (greenSprite) greenSprite->SetActive(covered);
  if (graySprite) graySprite->SetActive(!covered);
}

void Customer::GoPoint(const WayMap& wayMap) {
  // A repeated order to the same place is ignored, so a queue update does not restart a walk or
  // hide the signs again.
  if (_wayMap.waitingPoint && _wayMap.waitingPoint == wayMap.waitingPoint) return;
  if (!wayMap.waitingPoint) return;
  _wayMap = wayMap;
  // The earlier walk must stop first, or two sequences would steer the same transform. The new one
  // takes 0.3 + 1.0 + 0.3 = 1.6 s whatever the distance.
  _sequence.Kill();
  _isWaiting = false;
  HideSprites();
  Platform::Transform* t = transform();
  Platform::Sequence walk = Tweens::Sequence();
  walk.SetTarget(gameObject());
  walk.Append(Tweens::Rotate(t, walkingRotate, kTurnSeconds).SetEase(Ease::Linear));
  walk.AppendCallback([this] { WalkAnimation(); });
  walk.Append(Tweens::Move(t, wayMap.waitingPoint->transform()->position(), kWalkSeconds).SetEase(Ease::Linear));
  walk.Append(Tweens::Rotate(t, idleRotate, kTurnSeconds).SetEase(Ease::Linear));
  walk.OnComplete([this] {
    IdleAnimation();
    _isWaiting = true;
    DisplaySprites();
    CheckVipCustomerState();
  });
  _sequence = walk;
}

void Customer::SetSpritesActive(bool active) {
  for (const auto& go : activateObjects)
    if (go) go->SetActive(active);
  if (customerType == CustomerType::Vip)
    for (const auto& go : vipCustomerObjects)
      if (go) go->SetActive(active);
}

void Customer::WalkAnimation() {
  Platform::Animator* animator = _targetAnimator.get();
  if (!animator) return;
  animator->speed = 1;
  animator->SetTrigger("Walk");
}

void Customer::IdleAnimation() {
  Platform::Animator* animator = _targetAnimator.get();
  if (!animator) return;
  // The speed varies around 1: a draw of -20 gives 0.8. WalkAnimation sets it back to 1.
  animator->speed = 1 + static_cast<float>(Platform::Random::Range(-50, 50)) / 100.0f;
  animator->SetTrigger("Idle");
}

void Customer::StopVipCountdown() {
  if (Platform::UI::Image* image = vipCustomerCountdownImage.get()) Tweens::Kill(image);
}

void Customer::CheckVipCustomerState() {
  if (customerType != CustomerType::Vip) return;
  Platform::UI::Image* image = vipCustomerCountdownImage.get();
  if (!image) return;
  StopVipCountdown();
  const float fill = image->fillAmount();
  // Scaling the time by the fill left keeps the rate constant: a quarter of a 20 s countdown runs
  // for 5 s. Reaching a new place therefore continues the countdown instead of renewing it.
  Platform::UI::UITweens::FillAmount(image, 0, fill * vipCustomerWaitingDuration)
      .SetEase(Ease::Linear)
      .OnComplete([this] { GoAway(); });
}

void Customer::ClickCustomer() {
  // A customer pays once, however often it is tapped before it leaves.
  if (_isPaid || _isLeaving) return;
  // An active gray sign means that the balance does not cover the price; OnCurrencyChange keeps it
  // up to date.
  if (graySprite && graySprite->activeSelf()) return;
  if (customerType == CustomerType::Default) {
    ExchangeCurrency();
    return;
  }
  // Otherwise the countdown could send the VIP away while the advertisement plays.
  StopVipCountdown();
  using TovmarGame::Managers::AdsManager;
  AdsManager::Instance()->DisplayRewardedAd(VipEventName,
                                            AdsManager::CompletionTo(this, &Customer::OnVipAdvertisementResult));
}

void Customer::OnVipAdvertisementResult(bool watched) {
  // Skipped or failed: nothing, and the countdown stays stopped until the
  // VIP reaches a new place or is paid.
  if (!watched || _isPaid || _isLeaving) return;
  TovmarGame::Managers::AdsManager::Instance()->RewardedSuccessEvent();
  ExchangeCurrency();
}

void Customer::ExchangeCurrency() {
  // Set before the dollars move, so taps during the 1.75 s before leaving are turned away.
  _isPaid = true;
  CurrencyCounter* counter = CurrencyCounter::Instance();
  counter->DecreaseCurrency(static_cast<double>(requireCurrency));
  DiamondController* account = DiamondController::Instance();
  {
    // The braces keep this scope object alive for the one change below.
    IncomeScope income(IncomeSource::Customers);
    account->ChangeDiamondAmount(static_cast<float>(diamondCurrency), false);
  }
  account->OnChangeCustomerDiamond();
  TovmarGame::Managers::SoundManager::Instance()->PlaySound("payment", kPaymentVolume);
  // The green sign may just have been switched off by the lower balance; it serves here only as a
  // position to fly to.
  counter->ShowVirtualFeedback(greenSprite.get(), diamondIconTransform.get(), requireCurrency, diamondCurrency);
  Invoke("GoAway", kPaidLeaveDelay);
}

// Can be reached by both the delayed call and the countdown; the second arrival returns at once.
void Customer::GoAway() {
  if (_isLeaving) return;
  _isLeaving = true;
  _isWaiting = false;
  Platform::Transform* t = transform();
  Tweens::Kill(t);
  _sequence.Kill();
  StopVipCountdown();
  HideSprites();
  // A VIP wearing a VIP model booked no index, so it has none to give back.
  CustomerManager* manager = CustomerManager::Instance();
  // The model is free at once, so the replacement made as the turn starts may wear it.
  if (customerType == CustomerType::Default) manager->RemoveAnim(_customerModelIndex);
  // A customer that was never given a place keeps its own rotation and position, and so leaves on
  // the spot.
  const Platform::Quaternion facing =
      _wayMap.initiationRotate ? _wayMap.initiationRotate->transform()->rotation() : t->rotation();
  const Platform::Vector3 exit = _wayMap.exitPoint ? _wayMap.exitPoint->transform()->position() : t->position();
  // The exit point is captured by value because this call has returned long before the walk
  // begins. The object is destroyed after 0.25 + 2.0 = 2.25 s.
  Tweens::Rotate(t, facing, kLeaveTurnSeconds).SetEase(Ease::Linear).OnComplete([this, exit] {
    WalkAnimation();
    Tweens::Move(transform(), exit, kExitWalkSeconds).SetEase(Ease::Linear).OnComplete([this] {
      Platform::Destroy(gameObject());
    });
  });
  // The queue moves up as the turn starts.
  manager->RemoveCustomer(this);
}

}  // namespace Game::Scripts::Play
