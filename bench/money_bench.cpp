// What a landed coin costs the money account: the doubling check, the label
// text, the amount stored and flushed, the notification and both totals.
// Measured on an on-disk progress database, as in a real run, and on the
// in-memory one to show what is the disk's share.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/game_scene.h"
#include "cutting/diamond_controller.h"
#include "platform/core/engine.h"
#include "platform/services/progress_stores.h"
#include "platform/ui/text.h"
#include "remote/remote_variable_manager.h"

namespace {

using Game::Scripts::Play::DiamondController;

struct TempDir {
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "slicemint-money-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

void ChangeDiamondAmount(benchmark::State& state, bool onDisk) {
  TempDir dir;
  Platform::Engine engine;
  if (onDisk) engine.Module<Platform::ProgressStores>().Open(Platform::DataDirectory::At(dir.path));
  Platform::Scene* scene = engine.CreateScene("Game");
  engine.SetActiveScene(scene);
  Content::SetGameExecutionOrder();
  scene->BeginBuild();
  scene->CreateGameObject("RemoteVariableManager")->AddComponent<TovmarGame::Managers::RemoteVariableManager>();
  auto* account = scene->CreateGameObject("DiamondController")->AddComponent<DiamondController>();
  account->diamondText = scene->CreateGameObject("money.label")->AddComponent<Platform::UI::Text>();
  scene->EndBuild();
  engine.Tick(0.02f);
  for (auto _ : state) account->ChangeDiamondAmount(7, true);
  benchmark::DoNotOptimize(account->DiamondAmount());
}

void BM_ChangeDiamondAmount_OnDisk(benchmark::State& state) { ChangeDiamondAmount(state, true); }
void BM_ChangeDiamondAmount_InMemory(benchmark::State& state) { ChangeDiamondAmount(state, false); }

BENCHMARK(BM_ChangeDiamondAmount_OnDisk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeDiamondAmount_InMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
