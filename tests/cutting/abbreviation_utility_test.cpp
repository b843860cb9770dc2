#include "cutting/abbreviation_utility.h"

#include <gtest/gtest.h>

using TovmarGame::Utilities::AbbreviationUtility;

namespace {

class AbbreviationUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override { AbbreviationUtility::SetDecimalSeparator('.'); }
  void TearDown() override { AbbreviationUtility::UseLocaleDecimalSeparator(); }
};

struct Case {
  float number;
  const char* text;
};

TEST_F(AbbreviationUtilityTest, ThresholdsAndRounding) {
  const Case cases[] = {
      {0, "0"},
      {999.4f, "999"},
      {999, "999"},
      {999.5f, "1000"},        // below the first threshold, rounded whole
      {1000, "1.0K"},
      {1250, "1.3K"},          // half rounds away from zero
      {1050, "1.1K"},          // on the decimal value, not float's 1.0499999
      {2050, "2.1K"},
      {1049, "1.0K"},
      {1050000, "1.1M"},
      {2050000000, "2.1B"},
      {1500, "1.5K"},
      {12345, "12.3K"},
      {999999, "1000.0K"},     // rounds up to 1000.0 and keeps K
      {1000000, "1.0M"},
      {1000000000, "1.0B"},
      {1e12f, "1000.0B"},      // nothing above B
      {-2500, "-2500"},        // negatives never shorten
      {-0.4f, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(c.number), c.text) << c.number;
}

TEST_F(AbbreviationUtilityTest, UsesThePinnedDecimalSeparator) {
  AbbreviationUtility::SetDecimalSeparator(',');
  EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(1500), "1,5K");
  EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(999), "999");
}

}  // namespace
