#pragma once
// One shop customer: asks for a whole number of dollars from the shop's
// counter and offers a reward in money. It walks to its queue place, shows
// its price sign (green while the counter covers the price, gray
// otherwise) and reward, and waits; tapped while green it pays: the dollars
// leave the counter, the reward goes into the money account (never doubled
// by a boost), icons fly, and 1.75 s later it turns, leaves the queue and
// walks out. A VIP pays three times the reward after a watched rewarded
// advertisement and leaves by itself when its countdown runs out.
//
// Owns: its price, reward, model, place and walk. Listens to:
// CurrencyCounter::OnCurrencyChange from its start until destroyed. Calls:
// CustomerManager (leaving the queue, model bookkeeping), CurrencyCounter,
// DiamondController, the sound manager ("payment"), the ads manager (VIP).
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/sequence.h"
#include "platform/render/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text_mesh.h"
#include "shop/customer_type.h"
#include "shop/way_map.h"

namespace Game::Scripts::Play {

class Customer : public Platform::Component {
 public:
  static constexpr std::string_view DollarSymbolKey = "$";
  static constexpr int kDefaultModelCount = 8;
  static constexpr float kTurnSeconds = 0.3f;
  static constexpr float kWalkSeconds = 1.0f;
  static constexpr float kLeaveTurnSeconds = 0.25f;
  static constexpr float kExitWalkSeconds = 2.0f;
  static constexpr float kPaidLeaveDelay = 1.75f;
  static constexpr float kPaymentVolume = 0.8f;
  static constexpr const char* VipEventName = "vip_customer_event";

  CustomerType customerType = CustomerType::Default;
  std::vector<Platform::Ref<Platform::GameObject>> defaultAnimators;
  std::vector<Platform::Ref<Platform::GameObject>> vipAnimators;
  int64_t requireCurrency = 0;
  int64_t diamondCurrency = 0;
  Platform::Ref<Platform::UI::TextMesh> currencyTextMesh;
  Platform::Ref<Platform::UI::TextMesh> diamondTextMesh;
  std::vector<Platform::Ref<Platform::GameObject>> activateObjects;
  Platform::Ref<Platform::GameObject> greenSprite;
  Platform::Ref<Platform::GameObject> graySprite;
  std::vector<Platform::Ref<Platform::GameObject>> vipCustomerObjects;
  Platform::Ref<Platform::UI::Image> vipCustomerCountdownImage;
  float vipCustomerWaitingDuration = 20.0f;
  Platform::Ref<Platform::GameObject> diamondIconTransform;
  Platform::Vector3 walkingRotate{0, 0, 0};
  Platform::Vector3 idleRotate{0, 0, 0};

  int64_t RequireCurrency() const { return requireCurrency; }
  int CustomerModelIndex() const { return _customerModelIndex; }
  bool IsWaiting() const { return _isWaiting; }
  bool IsPaid() const { return _isPaid; }
  bool IsLeaving() const { return _isLeaving; }
  const WayMap& Place() const { return _wayMap; }

  void Initiation(CustomerType type, int64_t currency, int64_t diamond);
  void GoPoint(const WayMap& wayMap);
  // The tap (through the input manager's ray).
  void ClickCustomer();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Next VIP model; starts at 0 for each run of the shop.
  static inline int _vipCustomerIndex = 0;

 private:
  void OnCurrencyChange(float currency);
  void ExchangeCurrency();
  void GoAway();
  void CheckVipCustomerState();
  void StopVipCountdown();
  void HideSprites() { SetSpritesActive(false); }
  void DisplaySprites() { SetSpritesActive(true); }
  void SetSpritesActive(bool active);
  void WalkAnimation();
  void IdleAnimation();
  void OnVipAdvertisementResult(bool watched);

  WayMap _wayMap;
  Platform::Ref<Platform::Animator> _targetAnimator;
  Platform::Sequence _sequence;
  int _customerModelIndex = -1;
  std::vector<int> _customerList;
  bool _isWaiting = false;  // at its place, signs shown
  bool _isPaid = false;     // a customer pays once
  bool _isLeaving = false;
};

}  // namespace Game::Scripts::Play
