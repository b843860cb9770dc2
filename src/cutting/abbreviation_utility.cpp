#include "cutting/abbreviation_utility.h"

#include <cmath>
#include <cstdio>
#include <locale>
#include <optional>

namespace TovmarGame::Utilities {

const std::map<long long, std::string> AbbreviationUtility::Abbreviations = {
    {1000LL, "K"},
    {1000000LL, "M"},
    {1000000000LL, "B"},
};

namespace {

std::optional<char>& PinnedSeparator() {
  static std::optional<char> pinned;
  return pinned;
}

char LocaleSeparator() {
  // std::locale("") throws when LANG names a locale the machine lacks; the
  // label must still show, so fall back to the classic point.
  static const char separator = [] {
    try {
      return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::exception&) {
      return '.';
    }
  }();
  return separator;
}

// scaled is the value times 10^decimals. Custom numeric formats round half
// away from zero ("0.0" of 1.25 is 1.3), unlike printf's round-half-even on
// the binary value.
std::string Format(double scaled, int decimals) {
  double rounded = decimals == 0 ? std::round(scaled) : std::round(scaled) / 10.0;
  if (rounded == 0) rounded = 0;  // "-0" is no amount a player should see
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, decimals == 0 ? "%.0f" : "%.1f", rounded);
  std::string text(buffer);
  const char separator = AbbreviationUtility::DecimalSeparator();
  if (separator != '.')
    for (char& c : text)
      if (c == '.') c = separator;
  return text;
}

}  // namespace

std::string AbbreviationUtility::AbbreviateNumber(float number) {
  for (auto it = Abbreviations.rbegin(); it != Abbreviations.rend(); ++it) {
    if (static_cast<float>(it->first) <= number) {
      // Tenths as one exact product and one division in double: 1050 / 1000
      // in float is 1.0499999, which would round to "1.0K" where a player
      // reads 1.05 and expects "1.1K".
      const double tenths = static_cast<double>(number) * 10.0 / static_cast<double>(it->first);
      return Format(tenths, 1) + it->second;
    }
  }
  return Format(number, 0);
}

char AbbreviationUtility::DecimalSeparator() {
  const auto& pinned = PinnedSeparator();
  return pinned ? *pinned : LocaleSeparator();
}

void AbbreviationUtility::SetDecimalSeparator(char separator) { PinnedSeparator() = separator; }

void AbbreviationUtility::UseLocaleDecimalSeparator() { PinnedSeparator().reset(); }

}  // namespace TovmarGame::Utilities
