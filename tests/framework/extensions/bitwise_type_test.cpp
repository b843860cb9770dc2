/*
 * Checks the bit helpers against a table of cases and the enum conversions with one direct test.
 * Each row feeds one index and one word through set, reset and get, so it states three results for
 * the same input.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/extensions/bitwise.h"
#include "framework/extensions/type_extensions.h"

using namespace TovmarGame::Utilities::Extensions;

struct BitCase {
  int index;
  int32_t data;
  int32_t set, reset;
  bool get;
};

class BitwiseCases : public testing::TestWithParam<BitCase> {};

TEST_P(BitwiseCases, SetResetGet) {
  const BitCase& c = GetParam();
  EXPECT_EQ(Bitwise::SetBitValue(c.index, c.data), c.set);
  EXPECT_EQ(Bitwise::ResetBitValue(c.index, c.data), c.reset);
  EXPECT_EQ(Bitwise::GetBitValue(c.index, c.data), c.get);
}

// Indices 32 and -1 lie outside the 32-bit word, so the data comes back unchanged and get reads
// false. Bit 31 is the sign bit: setting it in 0 gives INT32_MIN, clearing it in -1 gives
// INT32_MAX.
INSTANTIATE_TEST_SUITE_P(Cases, BitwiseCases,
                         testing::Values(BitCase{32, 1, 1, 1, false}, BitCase{-1, 1, 1, 1, false},
                                         BitCase{0, 0, 1, 0, false}, BitCase{3, 8, 8, 0, true},
                                         BitCase{31, 0, INT32_MIN, 0, false}, BitCase{31, -1, -1, INT32_MAX, true}));

namespace {
enum class Fruit : int { Apple = 0, Pear = 1, Plum = 5 };
}

TEST(TypeExtensions, ToEnumByNameOrNumber) {
  EXPECT_EQ(TypeExtensions::ToEnum<Fruit>("Pear"), Fruit::Pear);
  // Numeric text is matched by value, not position: 5 is Plum, the third enumerator.
  EXPECT_EQ(TypeExtensions::ToEnum<Fruit>("5"), Fruit::Plum);
  EXPECT_EQ(TypeExtensions::ToEnum<Fruit>(1), Fruit::Pear);
  EXPECT_THROW(TypeExtensions::ToEnum<Fruit>("Banana"), std::invalid_argument);
  EXPECT_EQ(TypeExtensions::Values<Fruit>(), (std::vector<Fruit>{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
  EXPECT_THROW(TypeExtensions::Values<int>(), std::invalid_argument);
}
