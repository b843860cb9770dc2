#pragma once
// A run of the cutting scene's merge and upgrade pieces over a temporary
// data directory: restarting keeps the stores, as a real restart would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cutting/abbreviation_utility.h"
#include "cutting/diamond_controller.h"
#include "levels/game_settings.h"
#include "merge/incremental_event_controller.h"
#include "persistence/save_system.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/scenes/resource_store.h"
#include "platform/services/analytics_sink.h"
#include "platform/services/progress_stores.h"
#include "platform/services/remote_config.h"
#include "remote/remote_variable_manager.h"

namespace MergeTests {

namespace fs = std::filesystem;
using Game::Scripts::Play::DiamondController;
using Game::Scripts::Play::IncrementalEventController;

class MergeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TovmarGame::Utilities::AbbreviationUtility::SetDecimalSeparator('.');
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Per test and process: several builds may run the suite at the same time.
    dir_ = fs::temp_directory_path() / ("slicemint-merge-" + std::string(info->test_suite_name()) + "-" + info->name() +
                                        "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override {
    engine_.reset();
    fs::remove_all(dir_);
    TovmarGame::Utilities::AbbreviationUtility::UseLocaleDecimalSeparator();
  }

  // A new run over the same stores; the scene is built by Begin ... End.
  Platform::Scene& Begin(std::string_view remoteJson = "{}") {
    engine_.reset();
    engine_ = std::make_unique<Platform::Engine>();
    engine_->Module<Platform::ProgressStores>().Open(Platform::DataDirectory::At(dir_));
    engine_->Module<Platform::AnalyticsSink>().Open(dir_);
    Platform::RemoteConfig::Current().LoadText(remoteJson);
    TovmarGame::Settings::GameSettings::Register(Platform::ResourceStore::Current());
    // As in the game scene: the remote values first, the stored money
    // loaded before any refresh.
    Platform::ExecutionOrder::Set<TovmarGame::Managers::RemoteVariableManager>(-1000);
    Platform::ExecutionOrder::Set<DiamondController>(-900);
    scene_ = engine_->CreateScene("Game");
    engine_->SetActiveScene(scene_);
    scene_->BeginBuild();
    scene_->CreateGameObject("RemoteVariableManager")->AddComponent<TovmarGame::Managers::RemoteVariableManager>();
    scene_->CreateGameObject("SaveSystem")->AddComponent<Game::Scripts::Play::SaveSystem>();
    scene_->CreateGameObject("DiamondController")->AddComponent<DiamondController>();
    scene_->CreateGameObject("IncrementalEventController")->AddComponent<IncrementalEventController>();
    return *scene_;
  }
  // Ends the build and runs the first frame (every start).
  void End() {
    scene_->EndBuild();
    engine_->Tick(kFrame);
  }
  // Frames of 1/60 s for `seconds` of game time.
  void Run(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) engine_->Tick(kFrame);
  }
  static DiamondController& Money() { return *DiamondController::Instance(); }
  static void SetMoney(float amount) {
    Money().ChangeDiamondAmount(amount - Money().DiamondAmount(), false);
  }

  // The analytics lines of every run so far with this event name, in order.
  std::vector<nlohmann::json> Reported(std::string_view event) const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dir_ / Platform::AnalyticsSink::kFileName);
    for (std::string line; std::getline(in, line);) {
      nlohmann::json j = nlohmann::json::parse(line);
      if (j["event"] == event) lines.push_back(std::move(j));
    }
    return lines;
  }

  static constexpr float kFrame = 1.0f / 60;
  fs::path dir_;
  std::unique_ptr<Platform::Engine> engine_;
  Platform::Scene* scene_ = nullptr;
};

// Counts the raises of a notification while it lives.
class RaiseCounter {
 public:
  explicit RaiseCounter(Platform::Event<>& e) : event_(e) {
    token_ = event_.Subscribe([this] { ++count; });
  }
  ~RaiseCounter() { event_.Unsubscribe(token_); }
  RaiseCounter(const RaiseCounter&) = delete;
  RaiseCounter& operator=(const RaiseCounter&) = delete;
  int count = 0;

 private:
  Platform::Event<>& event_;
  Platform::Event<>::Token token_ = 0;
};

}  // namespace MergeTests
