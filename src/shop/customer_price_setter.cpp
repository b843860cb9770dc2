/*
 * Turns the rope's last total into a dollar price and a reward. OnMaxCoinChange counts the
 * customer, sets coinPrice in cents, rounds it up and only then derives the reward, which
 * therefore follows the rounded price. Introductory customers return early and leave coinPrice and
 * diamondRevenue as they were.
 */
#include "shop/customer_price_setter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cutting/rope_controller.h"
#include "platform/core/random.h"
#include "platform/services/progress_stores.h"

namespace Game::Scripts::Play {

namespace {

constexpr int64_t kCentsPerDollar = 100;

// The integer part of a rope's earnings; an earnings figure past what any
// price can hold (or not a number) is held at the largest such price.
int64_t WholeAmount(float amount) {
  // An eighth of the range leaves room for the later factor of 2 or 3, the rounding and the VIP
  // factor on the reward.
  constexpr double kMax = static_cast<double>(std::numeric_limits<int64_t>::max() / 8);
  // The negated test also catches NaN, which gives 0.
  if (!(amount > 0)) return 0;
  return static_cast<int64_t>(std::min(std::floor(static_cast<double>(amount)), kMax));
}

}  // namespace

void CustomerPriceSetter::Awake() {
  _customerCount = Platform::Services::Saves().Load<int>(CustomerCountKey, 0);
}

std::pair<int64_t, int64_t> CustomerPriceSetter::OnMaxCoinChange(bool isVip) {
  if (_customerCount < std::numeric_limits<int>::max()) ++_customerCount;
  Platform::Services::Saves().Save(CustomerCountKey, Platform::SaveValue(_customerCount));
  const int64_t factor = isVip ? kVipFactor : 1;
  if (_customerCount <= kIntroductoryCustomers) return {kIntroductoryPrice, kIntroductoryReward * factor};

  SetCoinValue();
  if (coinPrice < kCentsPerDollar) coinPrice = kCentsPerDollar * Platform::Random::Range(1, 3);
  // 250 cents gain 50 and become $3; 300 gain 100 and become $4; exactly 100 stays $1.
  _divideAmount = coinPrice == kCentsPerDollar ? 0 : kCentsPerDollar - coinPrice % kCentsPerDollar;
  coinPrice += _divideAmount;
  SetDiamondValue();
  return {coinPrice / kCentsPerDollar, diamondRevenue * factor};
}

void CustomerPriceSetter::SetCoinValue() {
  const RopeController* rope = ropeController.get();
  coinPrice = WholeAmount(rope ? rope->lastTotalAmount : 0) * Platform::Random::Range(2, 4);
}

void CustomerPriceSetter::SetDiamondValue() {
  diamondRevenue = static_cast<int64_t>(static_cast<double>(coinPrice) * Platform::Random::Range(0.3f, 0.6f));
}

}  // namespace Game::Scripts::Play
