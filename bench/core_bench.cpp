#include <benchmark/benchmark.h>
#include "platform/core/engine.h"
static void BM_EmptyFrame(benchmark::State& s) {
  Platform::Engine e;
  for (auto _ : s) e.Tick(1.0f / 60);
}
BENCHMARK(BM_EmptyFrame);
BENCHMARK_MAIN();
