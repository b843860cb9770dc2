#pragma once
// The whole game scene over a data directory of its own. Every Run drops
// the engine without a flush (a killed process) and starts the scene again
// over the same directory, as a restart on a device would.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "content/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input_module.h"
#include "platform/scenes/scene_loader.h"
#include "platform/services/analytics_sink.h"
#include "platform/services/data_directory.h"
#include "platform/services/progress_stores.h"
#include "platform/services/remote_config.h"
#include "platform/services/temp_data_dir.h"

class GameSceneFixture : public ::testing::Test {
 protected:
  struct RunOptions {
    int frames = 5;  // played after the load
    std::string_view remoteJson = "{}";
    bool touchScreen = false;
    bool analytics = false;  // write analytics.jsonl into the directory
    float timeScale = 1.0f;  // found by the scene when it starts
    // Every random draw (which customer is a VIP, where a surprise goes)
    // from this seed, so a case plays the same game on every run.
    std::uint64_t seed = 1;
    // The device's clock at the start (the machine's own when absent).
    std::optional<std::chrono::system_clock::time_point> now = std::nullopt;
  };

  void TearDown() override { engine_.reset(); }

  void Run(const RunOptions& options) {
    engine_.reset();
    engine_ = std::make_unique<Platform::Engine>();
    Platform::Time::SetTimeScale(options.timeScale);
    Platform::Random::InitState(options.seed);
    if (options.now) Platform::Time::SetLocalClock(*options.now);
    Platform::RemoteConfig::Current().LoadText(options.remoteJson);
    engine_->Module<Platform::ProgressStores>().Open(Platform::DataDirectory::At(dir_));
    if (options.analytics) engine_->Module<Platform::AnalyticsSink>().Open(dir_);
    if (options.touchScreen) engine_->Module<Platform::InputModule>().SetTouchSupported(true);
    auto& loader = engine_->Module<Platform::SceneLoader>();
    Content::RegisterScenes(loader.registry());
    loader.LoadScene(Content::kGameScene);
    Frames(options.frames);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Tick(1.0f / 60);
  }

  // A directory of its own: ctest runs the cases of one suite side by side.
  Platform::Testing::TempDataDir temp_;
  std::filesystem::path dir_ = temp_.path();
  std::unique_ptr<Platform::Engine> engine_;
};
