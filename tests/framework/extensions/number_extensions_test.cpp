/*
 * Checks linear mapping of a number from one range to another, for float, double and int. Each
 * table row gives the number, both ranges, the clamp flag and the result.
 */
#include "framework/extensions/number_extensions.h"

#include <gtest/gtest.h>

using TovmarGame::Utilities::Extensions::NumberExtensions;

struct FloatMapCase {
  float number, xMin, xMax, yMin, yMax;
  bool clamp;
  float expected;
};

class NumberRemapFloat : public testing::TestWithParam<FloatMapCase> {};

TEST_P(NumberRemapFloat, MapsAndClamps) {
  const FloatMapCase& c = GetParam();
  EXPECT_FLOAT_EQ(NumberExtensions::Remap(c.number, c.xMin, c.xMax, c.yMin, c.yMax, c.clamp), c.expected);
  // The same row runs again as double. Its values are exact in float, so widening them loses
  // nothing and one expected result serves both types.
  EXPECT_DOUBLE_EQ(NumberExtensions::Remap(double(c.number), double(c.xMin), double(c.xMax), double(c.yMin),
                                           double(c.yMax), c.clamp),
                   double(c.expected));
}

// 5 lies halfway through 0..10 and gives 0.5, while 15 gives 1.5, or 1 when clamped to the target
// range. A source range that is reversed or empty returns the number itself, and the clamp still
// applies after that: 3 from 2..2 becomes 1.
INSTANTIATE_TEST_SUITE_P(Cases, NumberRemapFloat,
                         testing::Values(FloatMapCase{5, 0, 10, 0, 1, false, 0.5f},
                                         FloatMapCase{15, 0, 10, 0, 1, true, 1},
                                         FloatMapCase{15, 0, 10, 0, 1, false, 1.5f},
                                         FloatMapCase{-5, 0, 10, 0, 1, true, 0},
                                         FloatMapCase{3, 10, 0, 0, 1, false, 3},   // reversed source
                                         FloatMapCase{3, 2, 2, 0, 1, true, 1}));  // empty source, then clamped

TEST(NumberMap, ReversedOrEmptySourceRangeLeavesTheNumber) {
  EXPECT_FLOAT_EQ(NumberExtensions::Map(3, 10, 0, 0, 1), 3);
  EXPECT_FLOAT_EQ(NumberExtensions::Map(3, 1, 1, 0, 1), 3);
  // An ordinary range is still mapped: halfway through 0..1 is 15 in 10..20.
  EXPECT_FLOAT_EQ(NumberExtensions::Map(0.5f, 0, 1, 10, 20), 15);
}

struct IntMapCase {
  int number, xMin, xMax, yMin, yMax;
  bool clamp;
  int expected;
};

class NumberRemapInt : public testing::TestWithParam<IntMapCase> {};

TEST_P(NumberRemapInt, TruncatesTowardZeroThenClamps) {
  const IntMapCase& c = GetParam();
  EXPECT_EQ(NumberExtensions::Remap(c.number, c.xMin, c.xMax, c.yMin, c.yMax, c.clamp), c.expected);
}

// 7 is 3.5 times the width of 0..2, so it maps to 35, or to 10 when clamped. The last row works
// out to 5000000000, more than an int can hold, and must stop at the largest int instead of
// wrapping round.
INSTANTIATE_TEST_SUITE_P(Cases, NumberRemapInt,
                         testing::Values(IntMapCase{7, 0, 2, 0, 10, true, 10}, IntMapCase{7, 0, 2, 0, 10, false, 35},
                                         IntMapCase{1, 0, 3, 0, 10, false, 3},     // 3.33 -> 3
                                         IntMapCase{-1, 0, 3, 0, 10, false, -3},   // -3.33 -> -3
                                         IntMapCase{-1, 0, 3, 0, 10, true, 0},
                                         IntMapCase{5, 0, 1, 0, 1000000000, false, 2147483647}));  // saturates
