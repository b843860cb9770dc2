#include "content/game_ui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/scenes.h"
#include "levels/level_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/core/engine.h"
#include "platform/services/haptics.h"
#include "services/sound_manager.h"
#include "platform/scenes/scene_loader.h"
#include "platform/services/analytics_sink.h"
#include "platform/services/progress_stores.h"
#include "platform/services/remote_config.h"
#include "platform/services/temp_data_dir.h"

namespace {

using TovmarGame::Managers::LevelManager;

// The whole game scene over a fresh data directory.
class GameUITest : public ::testing::Test {
 protected:
  void Run() {
    engine_.reset();
    engine_ = std::make_unique<Platform::Engine>();
    Platform::RemoteConfig::Current().LoadText("{}");
    engine_->Module<Platform::ProgressStores>().Open(Platform::DataDirectory::At(dir_.path()));
    engine_->Module<Platform::AnalyticsSink>().Open(dir_.path());
    auto& loader = engine_->Module<Platform::SceneLoader>();
    Content::RegisterScenes(loader.registry());
    loader.LoadScene(Content::kGameScene);
    Frames(5);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Tick(1.0f / 60);
  }
  std::vector<nlohmann::ordered_json> MainLines() const {
    std::ifstream in(dir_.path() / Platform::AnalyticsSink::kFileName);
    std::vector<nlohmann::ordered_json> out;
    std::string line;
    while (std::getline(in, line)) {
      auto j = nlohmann::ordered_json::parse(line);
      if (j["service"] == "main" && j["event"].get<std::string>().starts_with("level_")) out.push_back(j);
    }
    return out;
  }

  Platform::Testing::TempDataDir dir_;
  std::unique_ptr<Platform::Engine> engine_;
};

TEST_F(GameUITest, EveryLoadedLevelIsReportedWithItsDisplayedNumber) {
  Run();
  LevelManager::Instance()->SuccessCurrentLevel();
  LevelManager::Instance()->LoadNextLevel();
  Frames(2);
  auto lines = MainLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "level_started");
  EXPECT_EQ(lines[0]["level"], 1);
  EXPECT_EQ(lines[1]["event"], "level_completed");
  EXPECT_EQ(lines[1]["level"], 1);
  EXPECT_EQ(lines[2]["event"], "level_started");
  EXPECT_EQ(lines[2]["level"], 2);
}

TEST_F(GameUITest, EverySoundTheGamePlaysIsInTheListAndLevelEndsBuzz) {
  Run();
  auto* sound = TovmarGame::Managers::SoundManager::Instance();
  for (const char* name : {"click", "cut", "down", "downCoin", "tapbutton", "payment"}) {
    SCOPED_TRACE(name);
    sound->PlaySound(name);
    ASSERT_FALSE(Platform::AudioSystem::Current().recording()->played().empty());
    EXPECT_EQ(Platform::AudioSystem::Current().recording()->played().back().clip, name);
  }
  Frames(10);
  LevelManager::Instance()->FailCurrentLevel();
  ASSERT_FALSE(Platform::Haptics::Current().records().empty());
  EXPECT_EQ(Platform::Haptics::Current().records().back().type, Platform::HapticType::Failure);
}

}  // namespace
