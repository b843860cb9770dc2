/*
 * Checks that the set of frame hooks worked out from a component's type at compile time matches
 * what the engine then calls at run time. Small component types override different hooks and count
 * the calls through a shared Counter, and a second test follows the number of stay handlers an
 * object holds as they come and go.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace {

using Platform::Component;

struct Counter {
  int updates = 0, lates = 0, fixeds = 0;
};

struct Leaf : Component {};
struct Updating : Component {
  Counter* counter = nullptr;
  void Update() override { ++counter->updates; }
};
// Declares nothing itself: the hook comes from the base between it and Component.
struct InheritsUpdate : Updating {};
struct LateAndFixed : Component {
  Counter* counter = nullptr;
  void LateUpdate() override { ++counter->lates; }
  void FixedUpdate() override { ++counter->fixeds; }
};

TEST(FrameHooks, OnlyTypesThatDeclareAHookAreCalledForIt) {
  static_assert(Component::FrameHooksOf<Leaf>() == 0);
  static_assert(Component::FrameHooksOf<Updating>() == Component::kUpdate);
  static_assert(Component::FrameHooksOf<InheritsUpdate>() == Component::kUpdate);
  static_assert(Component::FrameHooksOf<LateAndFixed>() == (Component::kLateUpdate | Component::kFixedUpdate));

  Platform::Engine engine;
  Counter counter;
  auto* go = Platform::CreateGameObject("hooks");
  go->AddComponent<Leaf>();
  // The counter must be set before the first tick, since the hooks use the pointer without a
  // check.
  go->AddComponent<InheritsUpdate>()->counter = &counter;
  go->AddComponent<LateAndFixed>()->counter = &counter;
  for (int i = 0; i < 3; ++i) engine.Tick(0.02f);
  EXPECT_EQ(counter.updates, 3);
  EXPECT_EQ(counter.lates, 3);
  // One fixed step is expected per tick at this tick length.
  EXPECT_EQ(counter.fixeds, 3);
}

struct Staying : Component {
  void OnTriggerStay(Platform::Collider*) override {}
};

TEST(FrameHooks, AnObjectCountsItsStayHandlersUntilTheyAreDetached) {
  static_assert(Component::FrameHooksOf<Staying>() == Component::kTriggerStay);
  Platform::Engine engine;
  auto* go = Platform::CreateGameObject("stays");
  go->AddComponent<Leaf>();
  EXPECT_EQ(go->stayHandlers(), 0);
  auto* staying = go->AddComponent<Staying>();
  go->AddComponent<Staying>();
  EXPECT_EQ(go->stayHandlers(), 2);
  // Destroy only asks for the removal, so the count drops from 2 to 1 after the tick.
  Platform::Destroy(staying);
  engine.Tick(0.02f);
  EXPECT_EQ(go->stayHandlers(), 1);
}

}  // namespace
