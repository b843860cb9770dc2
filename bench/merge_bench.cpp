// The merge grid's hot paths in the game scene: the buttons re-checking
// themselves on every money change (each landed coin raises one), and
// re-seating a full 12 x 12 grid after a removal. Both report the heap
// allocations they make per call ("allocs/op" should read 0).
#include <benchmark/benchmark.h>

#include "content/scenes.h"
#include "cutting/diamond_controller.h"
#include "cutting/pipe_spawner.h"
#include "merge/incremental_buyer.h"
#include "merge/incremental_event_controller.h"
#include "merge/merge_process_controller.h"
#include "merge/slot_grid_generator.h"
#include "platform/core/engine.h"
#include "platform/scenes/scene_loader.h"

#include "counting_allocator.h"

namespace {

using namespace Game::Scripts::Play;

// The game scene on in-memory stores, past its start-up steps.
void LoadGame(Platform::Engine& engine) {
  auto& loader = engine.Module<Platform::SceneLoader>();
  Content::RegisterScenes(loader.registry());
  loader.LoadScene(Content::kGameScene);
  for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60);
}

void Report(benchmark::State& state, long before) {
  state.counters["allocs/op"] =
      Bench::AllocationsPerIteration(state, before);
}

void BM_ButtonsFollowMoney(benchmark::State& state) {
  Platform::Engine engine;
  LoadGame(engine);
  for (int i = 0; i < 3; ++i) IncrementalEventController::OnAddCoin.Raise();
  const long before = Bench::Allocations();
  for (auto _ : state) DiamondController::OnDiamondAmountChanged.Raise();
  Report(state, before);
}
BENCHMARK(BM_ButtonsFollowMoney);

void BM_ReseatFullGrid(benchmark::State& state) {
  Platform::Engine engine;
  LoadGame(engine);
  for (int i = 0; i < 9; ++i) IncrementalEventController::OnExpandPlatform.Raise();
  SlotGridGenerator* grid = SlotGridGenerator::Instance();
  for (int i = 0; i < grid->step * grid->step; ++i) grid->AddCoin(i % 5, true, false, CoinType::Normal);
  const long before = Bench::Allocations();
  for (auto _ : state) grid->ReFillPoints();
  Report(state, before);
  state.counters["pipes"] = static_cast<double>(grid->coinWrapperSpawner->addedPipes.size());
}
BENCHMARK(BM_ReseatFullGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
