// Platform services on the frame: an initialised ad network, an audio system
// with a looping source, and the analytics writer. Frames report the heap
// allocations they make ("allocs/frame" should read 0).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/services/ad_network.h"
#include "platform/services/main_analytics.h"

#include "counting_allocator.h"

namespace Platform {
namespace {

void BM_ServicesIdleFrame(benchmark::State& state) {
  Engine engine;
  AdNetwork& ads = engine.Module<AdNetwork>();
  ads.Init("", false);
  AudioSystem& audio = engine.Module<AudioSystem>();
  auto* source = CreateGameObject("music")->AddComponent<AudioSource>();
  source->clip = audio.clips().RegisterSilent("music", 30.0f);
  source->SetLoop(true);
  source->Play();
  for (int i = 0; i < 120; ++i) engine.Tick(1.0f / 60.0f);  // initialised, warmed up
  const long before = Bench::Allocations();
  for (auto _ : state) engine.Tick(1.0f / 60.0f);
  state.counters["allocs/frame"] =
      Bench::AllocationsPerIteration(state, before);
}
BENCHMARK(BM_ServicesIdleFrame);

void BM_AnalyticsLine(benchmark::State& state) {
  Engine engine;
  const auto dir = std::filesystem::temp_directory_path() / "slicemint-services-bench";
  std::filesystem::remove_all(dir);
  AnalyticsSink& sink = engine.Module<AnalyticsSink>();
  sink.Open(dir);
  MainAnalytics main(sink);
  const AnalyticsTextParams params = {{"offer_shown_event", "AutoTap"}};
  for (auto _ : state) main.Event("offer_shown_event", 0, params);
  sink.Close();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AnalyticsLine);

}  // namespace
}  // namespace Platform

BENCHMARK_MAIN();
