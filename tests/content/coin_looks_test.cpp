/*
 * Checks the coin faces against the shop: the amount printed for each level has to match the one
 * CurrencyButton lists for it, and brightness has to set a face apart from its text and from the
 * level below.
 */
#include "content/coin_looks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shop/currency_button.h"

namespace Content {
namespace {

// The dollars a face label says: "20¢" is 0.2, "$5K" 5000, "$1M" a million.
double FaceValue(std::string_view label) {
  // The cent sign is two bytes in UTF-8, so it is compared as a string, not a character: "20¢" is
  // four bytes, and the first two are read as 20 and divided by 100.
  const std::string_view cent = "\xC2\xA2";
  if (label.size() > cent.size() && label.substr(label.size() - cent.size()) == cent)
    return std::stod(std::string(label.substr(0, label.size() - cent.size()))) / 100.0;
  EXPECT_EQ(label.front(), '$') << label;
  std::string digits(label.substr(1));
  double unit = 1;
  if (digits.back() == 'K') unit = 1e3;
  if (digits.back() == 'M') unit = 1e6;
  if (unit > 1) digits.pop_back();
  return std::stod(digits) * unit;
}

// The weights add up to 1, so black gives 0 and white gives 1; the gaps asked for below are
// fractions of that range.
float Luminance(const Platform::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST(CoinLooks, EachFaceSaysWhatItsShopStackPaysAUnit) {
  for (int level = 0; level < CoinLooks::kLevelCount; ++level) {
    const auto& look = CoinLooks::LevelLook(level);
    EXPECT_NEAR(FaceValue(look.label), Game::Scripts::Play::CurrencyButton::_amounts[static_cast<size_t>(level)],
                1e-6)
        << "level " << level << " says " << look.label;
  }
}

TEST(CoinLooks, NeighbouringLevelsDifferInBrightnessAndTheirTextReads) {
  for (int level = 0; level < CoinLooks::kLevelCount; ++level) {
    const auto& look = CoinLooks::LevelLook(level);
    EXPECT_GT(std::abs(Luminance(look.face) - Luminance(look.text)), 0.35f) << "level " << level;
    // The lowest level has none below it to compare with.
    if (level == 0) continue;
    const auto& below = CoinLooks::LevelLook(level - 1);
    EXPECT_GT(std::abs(Luminance(look.face) - Luminance(below.face)), 0.2f)
        << below.label << " and " << look.label << " look alike";
  }
}

}  // namespace
}  // namespace Content
