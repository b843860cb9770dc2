/*
 * Checks the list helpers for random picks, removal, shuffling and extremes. The random tests seed
 * the generator first, yet their expectations hold for other seeds too, because they check what
 * must stay true of the result and not one particular draw.
 */
#include "framework/extensions/list_extensions.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/random.h"

using TovmarGame::Utilities::Extensions::ListExtensions;

namespace {
// Returns the message of the std::out_of_range that f throws, or "no failure" if f returns
// normally. An exception of another type passes through and fails the test, so the type is checked
// along with the text.
std::string FailureText(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "no failure";
}
}  // namespace

TEST(ListExtensions, EmptyListsFailWithTheirTexts) {
  std::vector<int> empty;
  const std::vector<int> none;
  EXPECT_EQ(FailureText([&] { ListExtensions::RandomElement(empty); }),
            "Cannot get a random element from an empty list");
  EXPECT_EQ(FailureText([&] { ListExtensions::RandomElement(empty, none); }),
            "Cannot get a random element from an empty list");
  EXPECT_EQ(FailureText([&] { ListExtensions::CollectAllowedElements(empty, none); }),
            "Cannot collect from an empty list");
  EXPECT_EQ(FailureText([&] { ListExtensions::RemoveRandomElement(empty); }),
            "Cannot remove a random element from an empty list");
}

TEST(ListExtensions, ExcludedElementsAreNeverPicked) {
  Platform::Random::InitState(7);
  const std::vector<int> list{1, 2, 3, 4};
  const std::array<int, 3> excluded{1, 2, 4};
  EXPECT_EQ(ListExtensions::CollectAllowedElements(list, excluded), std::vector<int>{3});
  // Only 3 is left after the exclusions. Twenty draws are made because a single one could avoid
  // the excluded values by luck.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ListExtensions::RandomElement(list, excluded), 3);
}

TEST(ListExtensions, RemoveRandomElementTakesItOut) {
  Platform::Random::InitState(3);
  std::vector<int> list{5, 6, 7};
  const int taken = ListExtensions::RemoveRandomElement(list);
  EXPECT_EQ(list.size(), 2u);
  // The values are distinct, so a count of 0 proves that the returned element is the one that left
  // the list.
  EXPECT_EQ(std::count(list.begin(), list.end(), taken), 0);
}

TEST(ListExtensions, ShuffleKeepsTheElements) {
  Platform::Random::InitState(11);
  std::vector<int> one{42};
  ListExtensions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{42});
  std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
  ListExtensions::Shuffle(many);
  // Sorting a copy compares the contents without regard to order, so a lost or doubled element
  // shows up however the shuffle falls.
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListExtensions, ExtremesPreferTheEarlierOnTies) {
  struct Item {
    const char* name;
    int key;
  };
  // "b" and "c" share the highest key, 5, and "a" and "d" the lowest, 3, so a later element with
  // an equal key must not replace the earlier one.
  const std::vector<Item> items{{"a", 3}, {"b", 5}, {"c", 5}, {"d", 3}};
  EXPECT_STREQ(ListExtensions::MaxElement(items, [](const Item& i) { return i.key; }).name, "b");
  EXPECT_STREQ(ListExtensions::MinElement(items, [](const Item& i) { return i.key; }).name, "a");
}
