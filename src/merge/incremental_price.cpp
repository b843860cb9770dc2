#include "merge/incremental_price.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace Game::Scripts::Play {

namespace {

// The step as the int it is truncated to, kept inside the int range.
int64_t TruncatedStep(float increaseAmount) {
  if (std::isnan(increaseAmount)) return 0;
  const float t = std::trunc(increaseAmount);
  if (t >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (t <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int64_t>(t);
}

}  // namespace

int IncrementalPrice(int step, int baseValue, float increaseAmount, float expoRatio) {
  // 64-bit sums: a 32-bit triangle overflows past 65535 purchases.
  const int64_t s = step < 0 ? 0 : step;
  const int64_t triangle = s * (s + 1) / 2;
  const int64_t linear = static_cast<int64_t>(baseValue) + s * TruncatedStep(increaseAmount);
  const float price = std::floor(expoRatio * static_cast<float>(triangle) + static_cast<float>(linear));
  if (!(price < static_cast<float>(INT_MAX))) return std::isnan(price) ? 0 : INT_MAX;
  if (price < static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(price);
}

}  // namespace Game::Scripts::Play
