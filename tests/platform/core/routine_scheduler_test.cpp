#include "platform/core/routine_scheduler.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace Platform {
namespace {

struct Worker : Component {};

Routine CountFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await NextFrame{};
  }
}

template <class Wait>
Routine WaitThen(Wait wait, bool* done) {
  co_await wait;
  *done = true;
}

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    go = CreateGameObject("worker");
    worker = go->AddComponent<Worker>();
  }
  Engine engine;
  GameObject* go = nullptr;
  Worker* worker = nullptr;
};

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
  int frames = 0;
  worker->StartCoroutine(CountFrames(&frames));
  EXPECT_EQ(frames, 1);  // the body runs at once up to its first wait
  engine.Tick(0.02f);
  EXPECT_EQ(frames, 2);
  worker->SetEnabled(false);
  engine.Tick(0.02f);
  EXPECT_EQ(frames, 3);
  go->SetActive(false);
  EXPECT_EQ(engine.routines().count(), 0u);
  go->SetActive(true);
  engine.Tick(0.02f);
  EXPECT_EQ(frames, 3);  // not resumed by reactivation
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
  go->SetActive(false);
  int frames = 0;
  EXPECT_FALSE(worker->StartCoroutine(CountFrames(&frames)));
  EXPECT_EQ(frames, 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
  int frames = 0;
  worker->StartCoroutine(CountFrames(&frames));
  DestroyImmediate(go);
  engine.Tick(0.02f);
  EXPECT_EQ(frames, 1);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsNotRealOnes) {
  bool scaled = false, real = false;
  worker->StartCoroutine(WaitThen(WaitForSeconds(0.5f), &scaled));
  worker->StartCoroutine(WaitThen(WaitForSecondsRealtime(0.5f), &real));
  Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) engine.Tick(0.1f);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1);
  for (int i = 0; i < 6; ++i) engine.Tick(0.1f);
  EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, StopCoroutineByHandle) {
  int a = 0, b = 0;
  Coroutine first = worker->StartCoroutine(CountFrames(&a));
  worker->StartCoroutine(CountFrames(&b));
  worker->StopCoroutine(first);
  engine.Tick(0.02f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

}  // namespace
}  // namespace Platform
