/*
 * Checks a dictionary that keeps its pairs in a public list beside a lookup from key to list
 * position. Set, Remove and loading must keep the two in step, so the tests read both the list and
 * the lookups.
 */
#include "framework/extensions/generic_dictionary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using TovmarGame::Utilities::CustomSerializable::GenericDictionary;
using Dict = GenericDictionary<std::string, int>;

TEST(GenericDictionary, SetReplacesInPlaceAndRemoveShiftsLaterPairs) {
  Dict d;
  d.Set("a", 1);
  d.Set("b", 2);
  d.Set("c", 3);
  d.Set("a", 10);
  EXPECT_EQ(d.list.front(), (Dict::KeyValuePair{"a", 10}));
  EXPECT_TRUE(d.Remove("b"));
  EXPECT_FALSE(d.Remove("b"));
  d.Set("c", 30);  // its stored index moved down with the removal
  EXPECT_EQ(d.list, (std::vector<Dict::KeyValuePair>{{"a", 10}, {"c", 30}}));
  EXPECT_THROW(d.Add("a", 0), std::invalid_argument);
  EXPECT_THROW(d.Get("zz"), std::out_of_range);
  EXPECT_TRUE(d.Contains({"c", 30}));
  // Removing by pair needs the value to match too: "c" holds 30, so 31 removes nothing.
  EXPECT_FALSE(d.Remove(Dict::KeyValuePair{"c", 31}));
}

TEST(GenericDictionary, LoadingSkipsRepeatedKeys) {
  Dict d;
  d.list = {{"a", 1}, {"b", 2}, {"a", 3}};
  // The list was filled directly, and this call builds the lookup from it. The second "a" is
  // skipped, so the first value, 1, wins.
  d.OnAfterDeserialize();
  EXPECT_TRUE(d.keyCollision);
  EXPECT_EQ(d.Count(), 2u);
  EXPECT_EQ(d.Get("a"), 1);
}

TEST(GenericDictionary, CopyToChecksTheDestination) {
  Dict d;
  d.Set("a", 1);
  d.Set("b", 2);
  std::vector<Dict::KeyValuePair> small(2), big(3);
  auto text = [&](std::vector<Dict::KeyValuePair>* a, int i) -> std::string {
    try {
      d.CopyTo(a, i);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "ok";
  };
  EXPECT_EQ(text(nullptr, 0), "The array cannot be null.");
  EXPECT_EQ(text(&big, -1), "The starting array index cannot be negative.");
  // Two pairs from index 1 need three slots: size 2 fails, while size 3 passes with "b" landing at
  // index 2.
  EXPECT_EQ(text(&small, 1), "The destination array has fewer elements than the collection.");
  EXPECT_EQ(text(&big, 1), "ok");
  EXPECT_EQ(big[2], (Dict::KeyValuePair{"b", 2}));
}
