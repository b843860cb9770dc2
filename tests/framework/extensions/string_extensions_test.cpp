/*
 * Checks cutting text by length and between anchors, emptying tagged runs, filling placeholders
 * from an object's members, and formatting numbers. Placeholders rely on a member table supplied
 * by the object's type: the name in braces is looked up there, and a format may follow after a
 * colon.
 */
#include "framework/extensions/string_extensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace TovmarGame::Utilities::Extensions;

TEST(StringExtensions, Truncate) {
  EXPECT_EQ(StringExtensions::Truncate("", 3), "");
  EXPECT_EQ(StringExtensions::Truncate("abc", 3), "abc");
  EXPECT_EQ(StringExtensions::Truncate("abcdef", 3), "abc");
}

struct SubstringCase {
  const char* text;
  const char* from;
  const char* until;
  StringComparison comparison;
  const char* expected;  // or the failure text
};

class StringSubstring : public testing::TestWithParam<SubstringCase> {};

// A failed search throws, and its message takes the place of the result, so one expected field
// covers both outcomes.
TEST_P(StringSubstring, BetweenAnchors) {
  const SubstringCase& c = GetParam();
  std::string got;
  try {
    got = StringExtensions::Substring(c.text, c.from, c.until, c.comparison);
  } catch (const std::invalid_argument& e) {
    got = e.what();
  }
  EXPECT_EQ(got, c.expected);
}

// An empty from starts at the beginning of the text, and an empty until runs to its end. The
// closing anchor is sought only after the opening one: in "a]b[c]" the first ] is passed over and
// the result is "c".
INSTANTIATE_TEST_SUITE_P(
    Cases, StringSubstring,
    testing::Values(SubstringCase{"key=[value] rest", "[", "]", StringComparison::Ordinal, "value"},
                    SubstringCase{"a-b-c", "", "-", StringComparison::Ordinal, "a"},
                    SubstringCase{"a-b-c", "-", "", StringComparison::Ordinal, "b-c"},
                    SubstringCase{"a]b[c]", "[", "]", StringComparison::Ordinal, "c"},
                    SubstringCase{"Start:x:END", "start:", ":end", StringComparison::OrdinalIgnoreCase, "x"},
                    SubstringCase{"abc", "[", "]", StringComparison::Ordinal,
                                  "from: Failed to find an instance of the first anchor"},
                    SubstringCase{"a[bc", "[", "]", StringComparison::Ordinal,
                                  "until: Failed to find an instance of the last anchor"}));

TEST(StringExtensions, RemoveBetweenEmptiesEveryShortestRun) {
  EXPECT_EQ(StringExtensions::RemoveBetween("a<b>x</b>c<b>yy</b>", "<b>", "</b>"), "a<b></b>c<b></b>");
  // The run begins at the last opening tag before the closing one, so the first tag and the x
  // after it stay.
  EXPECT_EQ(StringExtensions::RemoveBetween("<b>x<b>y</b>", "<b>", "</b>"), "<b>x<b></b>");
  EXPECT_EQ(StringExtensions::RemoveBetween("no tags", "<b>", "</b>"), "no tags");
  // A closing tag that comes before the opening one makes no pair, so the text is unchanged.
  EXPECT_EQ(StringExtensions::RemoveBetween("x</b>y<b>", "<b>", "</b>"), "x</b>y<b>");
}

namespace {
struct Offer {
  std::string Title = "Double income";
  float price = 2.5f;
  int count = 7;
  // The table is built once, on the first call, and shared by later calls. Its names are plain
  // text, so renaming a field does not rename its placeholder.
  static const std::vector<FormatMember<Offer>>& Members() {
    static const std::vector<FormatMember<Offer>> m{FormatField<Offer>("Title", &Offer::Title),
                                                    FormatField<Offer>("price", &Offer::price),
                                                    FormatField<Offer>("count", &Offer::count)};
    return m;
  }
};
}  // namespace

TEST(StringExtensions, ToStringReplacesKnownMembersAndKeepsUnknownPlaceholders) {
  const Offer offer;
  EXPECT_EQ(StringExtensions::ToString(offer, "{Title} costs {missing}!", Offer::Members()),
            "Double income costs {missing}!");
  // F2 gives two decimals, D3 pads 7 with zeros to three digits, and the price without a format
  // prints as 2.5.
  EXPECT_EQ(StringExtensions::ToString(offer, "{price:F2} x{count:D3} {price}", Offer::Members()),
            "2.50 x007 2.5");
  // Empty braces and a brace that is never closed are copied through as ordinary text.
  EXPECT_EQ(StringExtensions::ToString(offer, "{} and {Title", Offer::Members()), "{} and {Title");
}

TEST(StringExtensions, NumberFormats) {
  // N2 groups the thousands and rounds to two decimals, so .891 becomes .89.
  EXPECT_EQ(FormatValue(1234567.891, false, "N2"), "1,234,567.89");
  EXPECT_EQ(FormatValue(-1234.5, false, "0.0"), "-1234.5");
  EXPECT_EQ(FormatValue(42, true, std::nullopt), "42");
}
