#include "shop/currency_type.h"

#include <array>
#include <string_view>

namespace Game::Scripts::Play {

std::string CurrencyTypeName(CurrencyType type) {
  static constexpr std::array<std::string_view, kCurrencyTypeCount> kNames = {
      "OneCent",           "FiveCent",          "TwentyCent",          "OneDollar",
      "FiveDollar",        "TwentyDollar",      "OneHundredDollar",    "FiveHundredDollar",
      "TwoThousandDollar", "TenThousandDollar", "FiftyThousandDollar", "TwoHundredThousandDollar",
      "OneMillionDollars", "FiveMillionDollars"};
  const auto index = static_cast<int32_t>(type);
  if (index >= 0 && index < kCurrencyTypeCount) return std::string(kNames[static_cast<size_t>(index)]);
  return std::to_string(index);
}

}  // namespace Game::Scripts::Play
