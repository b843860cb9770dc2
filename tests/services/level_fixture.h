/*
 * Gives a test its own engine, scene and settings file, and lets it advance frames by hand and
 * read back what analytics wrote. SetUp leaves out the level manager, so a test can attach its
 * listeners before StartLevels raises the first load. The engine is dropped in TearDown, while the
 * data directory is still there.
 */
#pragma once
// A small game for the services' tests: an engine with two level templates
// on the run's level channels, a level manager that loads the stored level,
// and the analytics file in a fresh data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/level_channels.h"
#include "levels/level_manager.h"
#include "levels/level_settings.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/scenes/resource_store.h"
#include "platform/services/analytics_sink.h"
#include "platform/services/temp_data_dir.h"

namespace ServicesTesting {

class LevelFixture : public ::testing::Test {
 protected:
  using LevelManager = TovmarGame::Managers::LevelManager;

  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "settings");
    // The stream is a temporary, so the file is written and closed when this statement ends,
    // before the settings are registered below.
    std::ofstream(dir_.path() / "settings" / "LevelSettings.json")
        << R"({"allLevelPrefabs": ["LevelA", "LevelB"], "editorSortedLevelPrefabs": ["LevelA", "LevelB"]})";
    engine_ = std::make_unique<Platform::Engine>();
    engine_->Module<Platform::AnalyticsSink>().Open(dir_.path());
    auto& store = Platform::ResourceStore::Current();
    store.SetAssetsDirectory(dir_.path());
    for (const char* name : {"LevelA", "LevelB"}) {
      // Runs on the root of a level built from the template. Each level gets the events of the
      // shared channels, so a listener on Channels() hears whichever level is current.
      store.RegisterTemplate(name, Platform::Template{name, [](Platform::GameObject& root) {
                                                        root.AddComponent<TovmarGame::Managers::Level>()->levelEvents =
                                                            Content::LevelChannels::Current().Events();
                                                      }});
    }
    TovmarGame::Settings::LevelSettings::Register(store);
    scene_ = engine_->CreateScene("Game");
    engine_->SetActiveScene(scene_);
  }
  void TearDown() override { engine_.reset(); }

  // Creates the level manager; its start loads the stored level.
  LevelManager* StartLevels() {
    LevelManager* manager = scene_->CreateGameObject("LevelManager")->AddComponent<LevelManager>();
    // Loading happens during ticks, so a test can rely on the first level only after these frames.
    Frames(2);
    return manager;
  }
  void Frames(int count, float dt = 1.0f / 60) {
    for (int i = 0; i < count; ++i) engine_->Tick(dt);
  }
  Content::LevelChannels& Channels() { return Content::LevelChannels::Current(); }

  // Reads the whole file again at each call and returns the matching lines in written order. A
  // missing file gives an empty list, and a line that is not valid JSON throws and fails the test.
  std::vector<nlohmann::ordered_json> AnalyticsLines(std::string_view service) const {
    std::ifstream in(dir_.path() / Platform::AnalyticsSink::kFileName);
    std::vector<nlohmann::ordered_json> out;
    std::string line;
    while (std::getline(in, line)) {
      auto j = nlohmann::ordered_json::parse(line);
      if (j["service"] == service) out.push_back(std::move(j));
    }
    return out;
  }

  // Declared before the engine, so it is destroyed after it even if TearDown never ran.
  Platform::Testing::TempDataDir dir_;
  std::unique_ptr<Platform::Engine> engine_;
  Platform::Scene* scene_ = nullptr;
};

}  // namespace ServicesTesting
