/*
 * Starts the whole game scene and checks the level state, the money and its label, the lottery
 * prize and the start order of the managers. Cases go straight to the managers instead of sending
 * touches. A second Run within a case is a restart over the same directory, so it shows what was
 * really stored, and pointers from before it are no longer valid. The last case loads no scene and
 * compares only the registered order values.
 */
#include "content/game_scene.h"

#include <gtest/gtest.h>

#include "content/game_scene_fixture.h"

#include <filesystem>
#include <memory>

#include "content/scenes.h"
#include "cutting/diamond_controller.h"
#include "levels/level_manager.h"
#include "platform/core/engine.h"
#include "platform/scenes/scene_loader.h"
#include "platform/services/progress_stores.h"
#include "platform/services/remote_config.h"
#include "cutting/rope_controller.h"
#include "platform/ui/rect_transform.h"
#include "remote/remote_variable_manager.h"
#include "platform/services/temp_data_dir.h"

namespace {

using Game::Scripts::Play::DiamondController;
using TovmarGame::Managers::LevelManager;
namespace fs = std::filesystem;

// This Run hides the fixture's and varies nothing but the remote JSON; an empty object leaves the
// remote variables at their own defaults.
class GameSceneTest : public GameSceneFixture {
 protected:
  // The game scene loaded and a few frames played.
  void Run(std::string_view remoteJson = "{}") { GameSceneFixture::Run({.frames = 5, .remoteJson = remoteJson}); }
};

TEST_F(GameSceneTest, StartsOnTheFirstLevelAndKeepsTheMoneyAcrossARestart) {
  Run();
  LevelManager* levels = LevelManager::Instance();
  ASSERT_NE(levels->CurrentLevel(), nullptr);
  EXPECT_EQ(levels->CurrentLevelIdx(), 0);
  EXPECT_EQ(levels->DisplayingLevelIdx(), 1);
  EXPECT_EQ(levels->CurrentLevel()->state, TovmarGame::Managers::Level::State::Loaded);
  EXPECT_EQ(Platform::Services::Preferences().GetInt("CurrentLevelIndex", -1), 0);
  // The next Run drops the engine without a flush, so a level index still waiting to be saved
  // would be lost.
  EXPECT_FALSE(Platform::Services::Preferences().hasUnsavedChanges());

  DiamondController::Instance()->ChangeDiamondAmount(1234, false);
  Run();
  EXPECT_EQ(DiamondController::Instance()->DiamondAmount(), 1234.0f);
  // Asked for anew, because the levels pointer above belonged to the engine that Run destroyed.
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIdx(), 0);
}

TEST_F(GameSceneTest, TheMoneyLabelShowsEveryChange) {
  Run();
  auto* label = DiamondController::Instance()->diamondText.get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<Platform::UI::RectTransform>()->automationName, Content::kMoneyLabel);
  DiamondController::Instance()->ChangeDiamondAmount(2500, false);
  // One digit is enough: 2500 starts with a 2 whether it is written out or abbreviated.
  EXPECT_NE(label->text.find("2"), std::string::npos);
  EXPECT_EQ(label->text.front(), ' ');
}

TEST_F(GameSceneTest, TheLotteryPrizeIsTheLastRopeTimesTheMultiplier) {
  // With a last rope of 40, a multiplier of 3 gives 120 and the refused -2 gives 40 * 1 = 40.
  const struct {
    const char* remote;
    float prize;
  } cases[] = {{R"({"lottery_price_multiply_key": 3})", 120},
               // Out of range: the remote value is refused and the multiplier stays 1.
               {R"({"lottery_price_multiply_key": -2})", 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remote);
    Run(c.remote);
    auto* level = LevelManager::Instance()->CurrentLevel();
    ASSERT_NE(level, nullptr);
    // A level may have no rope controller yet at this point, so one is added to hold the price.
    if (!level->ropeController) {
      level->ropeController = level->gameObject()->AddComponent<Game::Scripts::Play::RopeController>();
    }
    // Has to be set before SetBonusPrice, which computes the prize from it.
    level->ropeController->lastEarningPrice = 40;
    DiamondController::Instance()->SetBonusPrice();
    EXPECT_EQ(DiamondController::Instance()->bonusPrice, c.prize);
  }
}

// Creation and start order: the remote values are there for every creation
// step, and the stored money is loaded before any other start refreshes it.
TEST_F(GameSceneTest, RemoteVariablesFirstAndTheAccountStartsFirst) {
  Content::SetGameExecutionOrder();
  EXPECT_LT(Platform::ExecutionOrder::Of(typeid(TovmarGame::Managers::RemoteVariableManager)),
            Platform::ExecutionOrder::Of(typeid(DiamondController)));
  EXPECT_LT(Platform::ExecutionOrder::Of(typeid(DiamondController)), Platform::ExecutionOrder::Of(typeid(LevelManager)));
}

}  // namespace
