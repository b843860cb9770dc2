// Framework hot paths: raising a channel, reaching a recorded single
// component, and evaluating an easing curve through the table.
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/easing/easing_function.h"
#include "framework/events/base_event.h"
#include "framework/singleton.h"
#include "platform/core/engine.h"

namespace {
// Adding each item to sum gives every delivery a result, which BM_ChannelRaise hands to
// DoNotOptimize after its loop.
struct CountingListener : TovmarGame::EventBroadcastSystem::Listeners::IGameEventListener<int> {
  long long sum = 0;
  void OnEventRaised(int item) override { sum += item; }
};

class BenchSingleton : public TovmarGame::Singleton<BenchSingleton> {};

void BM_ChannelRaise(benchmark::State& state) {
  TovmarGame::EventBroadcastSystem::Events::IntEvent channel;
  // Sized once, before registration: the channel is given the address of each element, so growing
  // the vector afterwards would leave it with dangling pointers.
  std::vector<CountingListener> listeners(static_cast<size_t>(state.range(0)));
  for (auto& l : listeners) channel.RegisterListener(&l);
  for (auto _ : state) channel.Raise(1);
  benchmark::DoNotOptimize(listeners.front().sum);
  // Counts deliveries, not raises: with 16 listeners, 1,000 raises are 16,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChannelRaise)->Arg(1)->Arg(16);

void BM_SingletonInstanceRecorded(benchmark::State& state) {
  Platform::Engine engine;
  // A first call outside the loop keeps any one-time work out of the figure.
  BenchSingleton::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(BenchSingleton::Instance());
}
BENCHMARK(BM_SingletonInstanceRecorded);

void BM_EasingTable(benchmark::State& state) {
  using TovmarGame::Utilities::EasingFunction;
  const auto f = EasingFunction::GetEasingFunction(EasingFunction::Ease::EaseOutBounce);
  float t = 0;
  for (auto _ : state) {
    // Climbs by 0.001 and restarts at 0 once it reaches 1, so about a thousand iterations sweep
    // the whole curve.
    t = t >= 1 ? 0 : t + 0.001f;
    benchmark::DoNotOptimize(f(0, 1, t));
  }
}
BENCHMARK(BM_EasingTable);
}  // namespace

BENCHMARK_MAIN();
