#pragma once
// The shop's denominations, one per coin level. The member names are the
// save-file keys of the stack counts.
#include <cstdint>
#include <string>

namespace Game::Scripts::Play {

enum class CurrencyType : int32_t {
  OneCent = 0,
  FiveCent = 1,
  TwentyCent = 2,
  OneDollar = 3,
  FiveDollar = 4,
  TwentyDollar = 5,
  OneHundredDollar = 6,
  FiveHundredDollar = 7,
  TwoThousandDollar = 8,
  TenThousandDollar = 9,
  FiftyThousandDollar = 10,
  TwoHundredThousandDollar = 11,
  OneMillionDollars = 12,
  FiveMillionDollars = 13,
};

inline constexpr int kCurrencyTypeCount = 14;

// The member's name; a value outside the enumeration gives its digits.
std::string CurrencyTypeName(CurrencyType type);

}  // namespace Game::Scripts::Play
