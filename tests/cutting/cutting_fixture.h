#pragma once
// A fresh engine with the services the cutting line reads (settings asset,
// remote variables, save system, money account) and helpers to build small
// scenes, tap and run frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "cutting/coin_down_taker.h"
#include "cutting/cylinder_setter.h"
#include "cutting/diamond_controller.h"
#include "cutting/knife_movement.h"
#include "cutting/rope_ui_control.h"
#include "framework/pool/pool_manager.h"
#include "levels/game_settings.h"
#include "merge/incremental_event_controller.h"
#include "persistence/save_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_module.h"
#include "platform/physics/collider.h"
#include "platform/scenes/resource_store.h"
#include "platform/services/data_directory.h"
#include "platform/services/progress_stores.h"
#include "platform/services/remote_config.h"
#include "remote/remote_variable_manager.h"

namespace CuttingTest {

class CuttingFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override { NewEngine(); }
  void TearDown() override {
    engine_.reset();
    ClearStatics();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  static void ClearStatics() {
    Game::Scripts::Play::KnifeMovement::OnStartDownMove.Clear();
    Game::Scripts::Play::KnifeMovement::OnStartUpMove.Clear();
    Game::Scripts::Play::DiamondController::OnDiamondAmountChanged.Clear();
    Game::Scripts::Play::IncrementalEventController::OnSpeed.Clear();
    Game::Scripts::Play::IncrementalEventController::OnAddCoin.Clear();
    Game::Scripts::Play::IncrementalEventController::OnExpandPlatform.Clear();
  }

  // A new run; with a data directory the stores live on disk across runs.
  void NewEngine(bool onDisk = false) {
    engine_.reset();
    engine_ = std::make_unique<Platform::Engine>();
    if (onDisk) {
      if (dir_.empty()) {
        // Per test and process: several builds may run the suite at the same time.
        dir_ = std::filesystem::temp_directory_path() /
               ("slicemint-cutting-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
      }
      engine_->Module<Platform::ProgressStores>().Open(Platform::DataDirectory::At(dir_));
    }
    TovmarGame::Settings::GameSettings::Register(Platform::ResourceStore::Current());
    Platform::RemoteConfig::Current().LoadText("{}");
    engine_->SetActiveScene(engine_->CreateScene("Game"));
    Input().SetTouchSupported(true);
  }

  Platform::Scene& scene() { return *engine_->activeScene(); }
  Platform::InputModule& Input() { return engine_->Module<Platform::InputModule>(); }

  // Builds inside one scene build, after the services every line part reads.
  void Build(const std::function<void(Platform::Scene&)>& build) {
    Platform::Scene& s = scene();
    s.BeginBuild();
    s.CreateGameObject("RemoteVariableManager")->AddComponent<TovmarGame::Managers::RemoteVariableManager>();
    s.CreateGameObject("SaveSystem")->AddComponent<Game::Scripts::Play::SaveSystem>();
    s.CreateGameObject("DiamondController")->AddComponent<Game::Scripts::Play::DiamondController>();
    build(s);
    s.EndBuild();
  }

  void Tick(float dt = kFrame) { engine_->Tick(dt); }
  void Run(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) Tick();
  }
  // A finger down in one frame and lifted in the next.
  void Tap() {
    Input().PushTouchDown(0, {100, 100});
    Tick();
    Input().PushTouchUp(0);
    Tick();
  }

  float Money() { return Game::Scripts::Play::DiamondController::Instance()->DiamondAmount(); }

  std::unique_ptr<Platform::Engine> engine_;
  std::filesystem::path dir_;
};

}  // namespace CuttingTest
