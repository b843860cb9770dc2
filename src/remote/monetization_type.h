#pragma once
// The kind of every rewarded offer. The integer values travel in the remote
// JSON; the member names are preference keys and analytics parameters.
#include <cstdint>
#include <string>

namespace TovmarGame::Managers {

enum class MonetizationType : int32_t {
  AutoTap = 0,
  DoubleIncome = 1,
  CoinOffer = 2,
  KnifeSpeed = 3,
  Lottery = 4,
  DoubleKnife = 5,
  OfflineIncome = 6,
  Slot = 7,
};

inline constexpr int kMonetizationTypeCount = 8;

// The member's name ("AutoTap" ... "Slot"); a value outside the enumeration
// gives its decimal digits, as the engine's enum-to-text would.
std::string MonetizationTypeName(MonetizationType type);

}  // namespace TovmarGame::Managers
