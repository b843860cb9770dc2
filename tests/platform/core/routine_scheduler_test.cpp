#include "platform/core/routine_scheduler.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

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

// A frame big enough for a shelf of its own, whose locals must come and go
// with each run.
Routine HoldFor(std::shared_ptr<int> held, int frames, int* ended) {
  std::array<double, 24> locals{};
  locals.fill(*held);
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  *ended += static_cast<int>(locals[23]);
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

// Ended routines leave their frames and entries for the next ones: a new
// routine in a kept frame starts from its own values, and what the old one
// held is let go when it ends.
TEST_F(RoutineTest, RoutinesInKeptFramesStartAfreshAndLetGoOfWhatTheyHeld) {
  auto held = std::make_shared<int>(1);
  int ended = 0;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 5; ++i) worker->StartCoroutine(HoldFor(held, i + 1, &ended));
    for (int f = 0; f < 6; ++f) engine.Tick(0.02f);
    EXPECT_EQ(held.use_count(), 1) << "round " << round;
  }
  EXPECT_EQ(ended, 15);
  bool done = false;
  worker->StartCoroutine(WaitThen(NextFrame{}, &done));
  engine.Tick(0.02f);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Platform
