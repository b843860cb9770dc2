// What the game does after every coin: one preference float written and the
// store flushed. Goal: median <= 30 us, p99 <= 300 us on a desktop disk, and
// no flush of 20,000 over 2 ms (the log's checkpoints run on their own
// thread), and no heap block taken by SQLite. Per-iteration times are taken
// by hand to report percentiles.
// The NoCheckpoints variant never checkpoints at all: what it still shows
// over 2 ms is the machine (a busy disk, a preempted thread), not the store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/preference_store.h"
#include "platform/services/progress_database.h"
#include "platform/services/save_file.h"
#include "platform/services/sqlite_memory.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TempDir {
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "slicemint-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

void ReportPercentiles(benchmark::State& state, std::vector<double>& us) {
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[us.size() * 99 / 100];
  state.counters["max_us"] = us.back();
  state.counters["over_2ms"] = static_cast<double>(us.end() - std::upper_bound(us.begin(), us.end(), 2000.0));
}

template <class Step>
void TimeEach(benchmark::State& state, Step&& step) {
  std::vector<double> us;
  us.reserve(1 << 20);
  for (auto _ : state) {
    const auto t0 = Clock::now();
    step();
    const double dt = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(dt);
    us.push_back(dt * 1e6);
  }
  ReportPercentiles(state, us);
}

void SetFloatAndFlush(benchmark::State& state, bool checkpoints) {
  TempDir dir;
  Platform::ProgressDatabase db;
  db.Open(dir.path / "progress.db", Platform::DatabaseMode::ReadWrite);
  Platform::WalCheckpointer* checkpointer = db.checkpointer();
  if (!checkpointer) {
    state.SkipWithError("no background checkpointer");
    return;
  }
  if (!checkpoints) checkpointer->Close();
  Platform::PreferenceStore prefs(db);
  for (int i = 0; i < 200; ++i) prefs.SetInt("added items " + std::to_string(i) + "unit", i);
  prefs.Save();
  float money = 0;
  // SQLite's own blocks, which the counts of operator new do not see: a
  // steady flush takes none from the heap.
  const size_t heapBefore = Platform::SqliteHeapAllocations();
  TimeEach(state, [&] {
    money += 1.25f;
    prefs.SetFloat("diamondprice", money);
    prefs.Save();
  });
  state.counters["sqlite_heap_per_flush"] =
      static_cast<double>(Platform::SqliteHeapAllocations() - heapBefore) / static_cast<double>(state.iterations());
  if (checkpoints) state.counters["checkpoints"] = checkpointer->checkpoints();
}

void BM_SetFloatAndFlush(benchmark::State& state) { SetFloatAndFlush(state, true); }
BENCHMARK(BM_SetFloatAndFlush)->UseManualTime()->Iterations(20000);

void BM_SetFloatAndFlushNoCheckpoints(benchmark::State& state) { SetFloatAndFlush(state, false); }
BENCHMARK(BM_SetFloatAndFlushNoCheckpoints)->UseManualTime()->Iterations(20000);

void BM_SaveFileWrite(benchmark::State& state) {
  TempDir dir;
  Platform::ProgressDatabase db;
  db.Open(dir.path / "progress.db", Platform::DatabaseMode::ReadWrite);
  Platform::SaveFile save(db);
  int n = 0;
  TimeEach(state, [&] { save.Save("OneCent", ++n); });
}
BENCHMARK(BM_SaveFileWrite)->UseManualTime()->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
