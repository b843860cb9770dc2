// Frame costs of the cutting line in the game scene with a full 12 x 12
// grid (144 pipes, 288 queued coins): with the knife held still, and with
// the knife cutting at top speed. Each reports the heap allocations per
// frame; a still line should make none, and a cutting one allocates only
// for the coins it makes to refill its pipes. Also the cost of storing the
// line (150 entries in one transaction) on disk.
#include <benchmark/benchmark.h>

#include "content/scenes.h"
#include "cutting/coin_type.h"
#include "cutting/diamond_controller.h"
#include "cutting/knife_movement.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "merge/incremental_event_controller.h"
#include "merge/slot_grid_generator.h"
#include "platform/core/engine.h"
#include "platform/scenes/scene_loader.h"
#include "platform/services/data_directory.h"
#include "platform/services/progress_stores.h"

#include "counting_allocator.h"

namespace {

using namespace Game::Scripts::Play;
constexpr float kFrame = 1.0f / 60;

struct TempDir {
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "slicemint-cutting-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// The game scene with every slot of the largest grid filled.
void LoadFullLine(Platform::Engine& engine) {
  auto& loader = engine.Module<Platform::SceneLoader>();
  Content::RegisterScenes(loader.registry());
  loader.LoadScene(Content::kGameScene);
  for (int i = 0; i < 30; ++i) engine.Tick(kFrame);
  for (int i = 0; i < 9; ++i) IncrementalEventController::OnExpandPlatform.Raise();
  SlotGridGenerator* grid = SlotGridGenerator::Instance();
  for (int i = 0; i < grid->step * grid->step; ++i) grid->AddCoin(i % 6, true, false, CoinType::Normal);
  for (int i = 0; i < 60; ++i) engine.Tick(kFrame);
}

void Report(benchmark::State& state, long before) {
  state.counters["allocs/frame"] =
      Bench::AllocationsPerIteration(state, before);
}

void BM_FullLineKnifeStill(benchmark::State& state) {
  Platform::Engine engine;
  LoadFullLine(engine);
  KnifeMovement::Instance()->StopKnife();
  for (int i = 0; i < 120; ++i) engine.Tick(kFrame);
  const long before = Bench::Allocations();
  for (auto _ : state) engine.Tick(kFrame);
  Report(state, before);
}
BENCHMARK(BM_FullLineKnifeStill)->Unit(benchmark::kMillisecond);

void BM_FullLineCutting(benchmark::State& state) {
  Platform::Engine engine;
  LoadFullLine(engine);
  KnifeMovement* knife = KnifeMovement::Instance();
  knife->StartCoroutine(knife->AutoClickRoutine());
  const float moneyBefore = DiamondController::Instance()->DiamondAmount();
  const long before = Bench::Allocations();
  for (auto _ : state) engine.Tick(kFrame);
  Report(state, before);
  state.counters["money/frame"] =
      (DiamondController::Instance()->DiamondAmount() - moneyBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullLineCutting)->Unit(benchmark::kMillisecond);

// Storing the line after a pipe was added or removed: 150 entries, one
// transaction on disk.
void BM_StoreFullLineOnDisk(benchmark::State& state) {
  TempDir dir;
  Platform::Engine engine;
  engine.Module<Platform::ProgressStores>().Open(Platform::DataDirectory::At(dir.path));
  LoadFullLine(engine);
  PipeSpawner* spawner = SlotGridGenerator::Instance()->coinWrapperSpawner.get();
  int flip = 0;
  for (auto _ : state) {
    // A changed level each time, so every call really writes.
    spawner->addedPipes[0]->coinIndex = (flip ^= 1);
    spawner->SaveAllItems(false);
  }
}
BENCHMARK(BM_StoreFullLineOnDisk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
