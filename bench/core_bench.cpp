// Frame costs of the engine core: component updates, tweens, routines.
// Every figure also reports the heap allocations made per frame, counted by
// the replaced global operator new: a running game should make none.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/tween_manager.h"

#include "counting_allocator.h"

using namespace Platform;

namespace {

constexpr float kFrame = 1.0f / 60;

// Counts the allocations made inside the timed loop, per iteration.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : state_(state) {}
  void Begin() { start_ = Bench::Allocations(); }
  void End() {
    state_.counters["allocs_per_frame"] = benchmark::Counter(Bench::AllocationsPerIteration(state_, start_));
  }

 private:
  benchmark::State& state_;
  long start_ = 0;
};

struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += 90.0f * Time::deltaTime(); }
};

void BM_ComponentUpdateFrame(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 1000; ++i) CreateGameObject("spinner")->AddComponent<Spinner>();
  for (int i = 0; i < 3; ++i) engine.Tick(kFrame);  // starts run, lists settle
  AllocationCounter allocations(state);
  allocations.Begin();
  for (auto _ : state) engine.Tick(kFrame);
  allocations.End();
}
BENCHMARK(BM_ComponentUpdateFrame);

// Half transform moves, half plain values; endless yoyo loops so that every
// tween is still running in every measured frame.
void BM_TweensFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  std::vector<float> values(static_cast<size_t>(count / 2), 0.0f);
  for (int i = 0; i < count / 2; ++i) {
    GameObject* go = CreateGameObject("coin");
    Tweens::Move(go->transform(), Vector3(1, 2, 3), 0.5f + 0.001f * static_cast<float>(i))
        .SetEase(Ease::OutBack)
        .SetLoops(-1, LoopType::Yoyo);
    float* v = &values[static_cast<size_t>(i)];
    Tweens::To(go, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.75f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (int i = 0; i < 3; ++i) engine.Tick(kFrame);
  TweenManager& tweens = engine.Module<TweenManager>();
  AllocationCounter allocations(state);
  allocations.Begin();
  for (auto _ : state) engine.Tick(kFrame);
  allocations.End();
  state.counters["running"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_TweensFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Frames while objects wait for a delayed Destroy and components repeat a
// delayed call: the waiting itself must not allocate.
void BM_FrameWithPendingDestroysAndRepeatingCalls(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 100; ++i) {
    GameObject* go = CreateGameObject("coin");
    Destroy(go, 1e6f);
    Spinner* s = go->AddComponent<Spinner>();
    // Captures bigger than std::function's inline buffer.
    std::array<float*, 4> targets{&s->angle, &s->angle, &s->angle, &s->angle};
    s->InvokeRepeating("Spin", 0.0f, kFrame / 2, [targets] { *targets[0] += 1; });
  }
  for (int i = 0; i < 3; ++i) engine.Tick(kFrame);
  AllocationCounter allocations(state);
  allocations.Begin();
  for (auto _ : state) engine.Tick(kFrame);
  allocations.End();
}
BENCHMARK(BM_FrameWithPendingDestroysAndRepeatingCalls);

// A burst of short tweens started and finished every frame (coins landing):
// records come back from the pool, so this allocates nothing either.
void BM_StartAndFinishTweensEveryFrame(benchmark::State& state) {
  Engine engine;
  std::vector<Transform*> coins;
  for (int i = 0; i < 100; ++i) coins.push_back(CreateGameObject("coin")->transform());
  int landed = 0;
  auto frame = [&] {
    for (Transform* t : coins)
      Tweens::Move(t, Vector3(0, 1, 0), kFrame / 2).SetEase(Ease::OutBounce).OnComplete([&landed] { ++landed; });
    engine.Tick(kFrame);
  };
  for (int i = 0; i < 3; ++i) frame();
  AllocationCounter allocations(state);
  allocations.Begin();
  for (auto _ : state) frame();
  allocations.End();
  benchmark::DoNotOptimize(landed);
}
BENCHMARK(BM_StartAndFinishTweensEveryFrame);

struct Worker : Component {};

Routine OneFrameJob(int* done) {
  co_await NextFrame{};
  ++*done;
}

// Starts 10,000 routines that each wait one frame, and runs frames until all
// of them have finished.
void BM_StartAndCompleteRoutines(benchmark::State& state) {
  Engine engine;
  Worker* worker = CreateGameObject("worker")->AddComponent<Worker>();
  engine.Tick(kFrame);
  int done = 0;
  for (auto _ : state) {
    done = 0;
    for (int i = 0; i < 10000; ++i) worker->StartCoroutine(OneFrameJob(&done));
    while (done < 10000) engine.Tick(kFrame);
  }
  benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_StartAndCompleteRoutines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
