#include "platform/core/delayed_calls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace Platform {
namespace {

struct Caller : Component {};

class DelayedCallTest : public ::testing::Test {
 protected:
  void SetUp() override { caller = CreateGameObject("caller")->AddComponent<Caller>(); }
  Engine engine;
  Caller* caller = nullptr;
};

TEST_F(DelayedCallTest, ZeroDelayNeverRunsInsideTheCallThatMadeIt) {
  std::vector<std::string> order;
  caller->Invoke("first", 0, [&] {
    order.push_back("first");
    caller->Invoke("second", 0, [&] { order.push_back("second"); });
    order.push_back("after scheduling");
  });
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(caller->IsInvoking("first"));
  engine.Tick(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "after scheduling"}));
  engine.Tick(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "after scheduling", "second"}));
  EXPECT_FALSE(caller->IsInvoking());
}

TEST_F(DelayedCallTest, TimeScaleZeroFreezesDelayedCalls) {
  int calls = 0;
  caller->Invoke("late", 0.3f, [&] { ++calls; });
  Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) engine.Tick(0.1f);
  EXPECT_EQ(calls, 0);
  Time::SetTimeScale(1);
  for (int i = 0; i < 4; ++i) engine.Tick(0.1f);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, CancelByNameAndByOwnerDestruction) {
  int a = 0, b = 0;
  caller->Invoke("a", 0.1f, [&] { ++a; });
  caller->InvokeRepeating("b", 0.1f, 0.1f, [&] { ++b; });
  caller->CancelInvoke("a");
  EXPECT_FALSE(caller->IsInvoking("a"));
  for (int i = 0; i < 3; ++i) engine.Tick(0.1f);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 3);
  DestroyImmediate(caller->gameObject());
  engine.Tick(0.1f);
  EXPECT_EQ(b, 3);
}

// A dying object's component that never invoked anything gets a call from
// a sibling's OnDestroy: the asking after OnDestroy still cancels it.
struct InvokesOnDestroy : Component {
  Component* target = nullptr;
  void OnDestroy() override { target->Invoke("late", 1.0f, [] {}); }
};

TEST_F(DelayedCallTest, ACallMadeByASiblingsOnDestroyGoesWithTheObject) {
  GameObject* go = CreateGameObject("dying");
  auto* sender = go->AddComponent<InvokesOnDestroy>();
  sender->target = go->AddComponent<Caller>();
  DestroyImmediate(go);
  EXPECT_FALSE(engine.delayedCalls().IsPending(sender->target));
}

// A component destroyed alone invokes in its OnDestroy, after its calls were
// cancelled: the call is left to a dead owner, and the next frame lets go of
// it though nothing is due for seconds.
struct InvokesOwnOnDestroy : Component {
  std::shared_ptr<int> held;
  void OnDestroy() override { Invoke("late", 5.0f, [kept = held] {}); }
};

TEST_F(DelayedCallTest, ACallLeftToADeadOwnerGoesTheNextFrame) {
  auto* dying = CreateGameObject("dying")->AddComponent<InvokesOwnOnDestroy>();
  dying->held = std::make_shared<int>(0);
  const std::weak_ptr<int> held = dying->held;
  engine.Tick(0.02f);
  engine.DestroyImmediate(dying);
  EXPECT_FALSE(held.expired());
  engine.Tick(0.02f);
  EXPECT_TRUE(held.expired());
}

TEST_F(DelayedCallTest, RepeatingCallMayCancelItselfAndScheduleMoreWhileRunning) {
  int runs = 0, scheduled = 0;
  caller->InvokeRepeating("tick", 0.1f, 0.1f, [&] {
    ++runs;
    for (int i = 0; i < 40; ++i) caller->Invoke("echo", 0, [&] { ++scheduled; });
    if (runs == 2) caller->CancelInvoke("tick");
  });
  for (int i = 0; i < 5; ++i) engine.Tick(0.1f);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(scheduled, 80);
}

// Ended calls leave their places for new ones: a call in a kept place is
// only what it was scheduled as, and an ended call lets go of what it held.
TEST_F(DelayedCallTest, ACallInAKeptPlaceIsOnlyWhatItWasScheduledAs) {
  auto held = std::make_shared<int>(0);
  int repeats = 0, once = 0;
  caller->InvokeRepeating("repeat", 0.1f, 0.1f, [&, held] { ++repeats; });
  caller->Invoke("first", 0.1f, [&, held] { ++once; });
  engine.Tick(0.1f);
  caller->CancelInvoke("repeat");
  engine.Tick(0.1f);
  EXPECT_EQ(held.use_count(), 1);
  caller->Invoke("second", 0.1f, [&] { ++once; });
  EXPECT_TRUE(caller->IsInvoking("second"));
  EXPECT_FALSE(caller->IsInvoking("repeat"));
  EXPECT_FALSE(caller->IsInvoking("first"));
  for (int i = 0; i < 3; ++i) engine.Tick(0.1f);
  EXPECT_EQ(repeats, 1);
  EXPECT_EQ(once, 2);
  EXPECT_FALSE(caller->IsInvoking());
}

}  // namespace
}  // namespace Platform
