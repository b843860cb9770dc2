#pragma once
// Prices each new shop customer from what the rope earned in its last full
// cycle: 2 or 3 times that in cents, at least 100 or 200, rounded up to the
// next whole dollar (a whole amount other than $1 still gains a dollar), and
// a reward of 0.3 to 0.6 times the cents in money, three times that for a
// VIP. The first four customers ever priced on the device ask $1 and pay 30
// (a VIP 90).
//
// Sits on the level object. Owns: the count of customers ever priced,
// stored in the save file as "customerCount". Reads: the rope's
// lastTotalAmount.
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace Game::Scripts::Play {

class RopeController;

class CustomerPriceSetter : public Platform::Component {
 public:
  static constexpr std::string_view CustomerCountKey = "customerCount";
  static constexpr int kIntroductoryCustomers = 4;
  static constexpr int64_t kIntroductoryPrice = 1;
  static constexpr int64_t kIntroductoryReward = 30;
  static constexpr int64_t kVipFactor = 3;

  // Prices and rewards are 64-bit: a late rope earns billions, which in
  // cents would wrap a 32-bit price round to a negative one.
  int64_t diamondRevenue = 0;
  int64_t coinPrice = 0;  // cents
  Platform::Ref<RopeController> ropeController;

  // (price in dollars, reward in money) of the next customer.
  std::pair<int64_t, int64_t> OnMaxCoinChange(bool isVip);
  void SetCoinValue();
  void SetDiamondValue();

  int CustomerCount() const { return _customerCount; }

  void Awake() override;

 private:
  int64_t _divideAmount = 0;
  int _customerCount = 0;
};

}  // namespace Game::Scripts::Play
