#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform {
namespace {

TEST(Event, HandlerUnsubscribingItselfMidRaise) {
  Event<int> e;
  std::vector<std::string> calls;
  Event<int>::Token self = 0;
  e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  self = e.Subscribe([&](int v) {
    calls.push_back("once" + std::to_string(v));
    e.Unsubscribe(self);
  });
  e.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
  e.Raise(1);
  e.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "once1", "c1", "a2", "c2"}));
  EXPECT_EQ(e.count(), 2u);
}

TEST(Event, ChangesDuringARaiseApplyToTheNextOne) {
  Event<> e;
  std::vector<std::string> calls;
  Event<>::Token later = 0;
  e.Subscribe([&] {
    calls.push_back("first");
    e.Unsubscribe(later);                                    // not yet called: skipped now
    e.Subscribe([&] { calls.push_back("added"); });  // first called by the next raise
  });
  later = e.Subscribe([&] { calls.push_back("later"); });
  e.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  e.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, UnsubscribeAllByOwnerAndRaisingWithNoSubscriber) {
  Event<int> e;
  int owner = 0, other = 0;
  int sum = 0;
  e.Raise(5);
  e.Subscribe([&](int v) { sum += v; }, &owner);
  e.Subscribe([&](int v) { sum += 10 * v; }, &owner);
  e.Subscribe([&](int v) { sum += 100 * v; }, &other);
  e.UnsubscribeAll(&owner);
  e.Raise(1);
  EXPECT_EQ(sum, 100);
}

// Dropped handlers wait to be swept: the living still run in the order
// they subscribed, once each, and the count is theirs alone.
TEST(Event, DropsInTheMiddleKeepTheOrderOfTheRest) {
  Event<> e;
  std::vector<int> owners(10), ran;
  for (int i = 0; i < 10; ++i) e.Subscribe([&ran, i] { ran.push_back(i); }, &owners[i]);
  for (int i : {1, 4, 8}) e.UnsubscribeAll(&owners[i]);
  EXPECT_EQ(e.count(), 7u);
  e.Raise();
  EXPECT_EQ(ran, (std::vector<int>{0, 2, 3, 5, 6, 7, 9}));
  e.Subscribe([&ran] { ran.push_back(10); });
  for (int i : {0, 2, 3, 5}) e.UnsubscribeAll(&owners[i]);
  ran.clear();
  e.Raise();
  EXPECT_EQ(ran, (std::vector<int>{6, 7, 9, 10}));
  EXPECT_EQ(e.count(), 4u);
}

// A drop by token looks among handlers dropped but not yet swept, and a
// token dropped twice or never given drops nothing else.
TEST(Event, DropsByTokenAmongDroppedOnes) {
  Event<> e;
  std::vector<int> ran;
  std::vector<Event<>::Token> tokens;
  for (int i = 0; i < 9; ++i) tokens.push_back(e.Subscribe([&ran, i] { ran.push_back(i); }));
  for (int i : {1, 2, 5}) e.Unsubscribe(tokens[static_cast<size_t>(i)]);
  e.Unsubscribe(tokens[3]);
  e.Unsubscribe(tokens[3]);
  e.Unsubscribe(tokens[8] + 1);
  e.Unsubscribe(0);
  e.Raise();
  EXPECT_EQ(ran, (std::vector<int>{0, 4, 6, 7, 8}));
  e.Unsubscribe(tokens[8]);
  e.Unsubscribe(tokens[0]);
  ran.clear();
  e.Raise();
  EXPECT_EQ(ran, (std::vector<int>{4, 6, 7}));
  EXPECT_EQ(e.count(), 3u);
}

}  // namespace
}  // namespace Platform
