#include "remote/monetization_type.h"

#include <array>
#include <string_view>

namespace TovmarGame::Managers {

std::string MonetizationTypeName(MonetizationType type) {
  static constexpr std::array<std::string_view, kMonetizationTypeCount> kNames = {
      "AutoTap", "DoubleIncome", "CoinOffer", "KnifeSpeed", "Lottery", "DoubleKnife", "OfflineIncome", "Slot"};
  const auto index = static_cast<int32_t>(type);
  if (index >= 0 && index < kMonetizationTypeCount) return std::string(kNames[static_cast<size_t>(index)]);
  return std::to_string(index);
}

}  // namespace TovmarGame::Managers
