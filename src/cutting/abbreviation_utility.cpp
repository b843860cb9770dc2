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

// Custom numeric formats round half away from zero ("0.0" of 1.25 is 1.3),
// unlike printf's round-half-even on the binary value.
double RoundAwayFromZero(double value, int decimals) {
  const double scale = decimals == 0 ? 1.0 : 10.0;
  return std::round(value * scale) / scale;
}

std::string Format(double value, int decimals) {
  double rounded = RoundAwayFromZero(value, decimals);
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
      const float shortened = number / static_cast<float>(it->first);
      return Format(shortened, 1) + it->second;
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
