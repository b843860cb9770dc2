/*
 * Follows objects and components through destruction: put off to the end of the frame, immediate,
 * or after a delay in game time. The tests hold Ref handles across the ticks, and these must read
 * null once their target is gone, while the probe log shows which steps still ran on the way out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle_probe.h"

namespace Platform {
namespace {

using Testing::Log;
using Testing::Probe;

class DestroyTest : public ::testing::Test {
 protected:
  // Declared before the engine so that it is destroyed after it: probes still alive at that point
  // write their last steps here.
  Log log;
  Engine engine;
};

TEST_F(DestroyTest, DestroyWaitsForTheEndOfTheFrame) {
  struct SelfDestroyer : Probe {
    using Probe::Probe;
    void Update() override {
      Probe::Update();
      Destroy(gameObject());
      // The Ref is read right after the request, so "still alive" shows that Destroy leaves the
      // object usable for the rest of the frame.
      Note(self ? "still alive" : "gone");
    }
    Ref<GameObject> self;
  };
  GameObject* go = CreateGameObject("coin");
  auto* p = go->AddComponent<SelfDestroyer>(&log, "c");
  p->self = go;
  Ref<GameObject> ref = go;
  Ref<SelfDestroyer> component = p;
  engine.Tick(0.02f);
  // Its LateUpdate still ran in the frame it asked to go; then it went.
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.still alive", "c.LateUpdate",
                      "c.OnDisable", "c.OnDestroy"}));
  EXPECT_TRUE(ref == nullptr);
  EXPECT_FALSE(component);
  EXPECT_EQ(engine.FindByName("coin"), nullptr);
}

TEST_F(DestroyTest, DestroyImmediateIsAtOnce) {
  GameObject* parent = CreateGameObject("pipe");
  GameObject* child = CreateGameObject("coin", parent->transform());
  child->AddComponent<Probe>(&log, "child");
  parent->AddComponent<Probe>(&log, "parent");
  Ref<GameObject> childRef = child;
  log.clear();
  DestroyImmediate(parent);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(engine.FindByName("pipe"), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "child.OnDestroy"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "parent.OnDestroy"), 1);
  engine.Tick(0.02f);  // nothing of them runs again
  // Four entries in all: OnDisable and OnDestroy, once each for child and parent. A fifth would
  // mean the tick had reached one of them.
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
  GameObject* go = CreateGameObject("coin");
  Probe* p = go->AddComponent<Probe>(&log, "p");
  Ref<Probe> ref = p;
  Destroy(p);
  EXPECT_TRUE(ref);
  engine.Tick(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(IsAlive(go));
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
}

TEST_F(DestroyTest, DelayedDestroyFollowsScaledTime) {
  GameObject* go = CreateGameObject("coin");
  Ref<GameObject> ref = go;
  Ref<GameObject> soon = CreateGameObject("spark");
  Ref<GameObject> later = CreateGameObject("pipe");
  // Asked for with the longest delay first, so the requests do not fall due in the order they were
  // made.
  Destroy(later, 10.0f);
  Destroy(go, 0.5f);
  Destroy(soon, 0.25f);
  // Game time reaches 0.25: the spark is due, the coin at 0.5 is not. The next tick adds nothing
  // at scale 0, and the last brings the time to 0.5, which takes the coin and leaves the pipe
  // waiting for 10.
  engine.Tick(0.25f);
  EXPECT_TRUE(ref);
  EXPECT_FALSE(soon);
  Time::SetTimeScale(0);
  engine.Tick(1.0f);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(1);
  engine.Tick(0.25f);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(later);
}

TEST_F(DestroyTest, RefToAnObjectNeverSetOrResetReadsNull) {
  Ref<GameObject> empty;
  EXPECT_FALSE(empty);
  Ref<GameObject> ref = CreateGameObject("coin");
  ref = nullptr;
  EXPECT_TRUE(ref == nullptr);
}

}  // namespace
}  // namespace Platform
