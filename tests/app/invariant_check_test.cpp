#include "app/invariant_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "app/game_session.h"
#include "cutting/diamond_controller.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "platform/backends/headless/scripted_input.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/tween_manager.h"
#include "platform/services/temp_data_dir.h"

namespace App {
namespace {

class InvariantCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SessionOptions o;
    o.dataDir = dir_.path();
    o.seed = 5;
    session_ = std::make_unique<GameSession>(o);
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error;
    ASSERT_TRUE(check_.Open(0.5, 60, error)) << error;
    session_->SetAfterFrame([this](GameSession& s) { check_.AfterFrame(s, s.engine().time().frameCount); });
    for (int i = 0; i < 600 && !session_->inGameScene(); ++i) session_->Frame();
    ASSERT_TRUE(session_->inGameScene());
  }

  Platform::Testing::TempDataDir dir_;
  std::unique_ptr<GameSession> session_;
  InvariantCheck check_;
};

TEST_F(InvariantCheckTest, ThePlayedGameKeepsEveryPromise) {
  session_->Frames(300);
  EXPECT_GE(check_.checks(), 9u);
  EXPECT_EQ(check_.errors(), 0u);
  EXPECT_GT(check_.peakObjects(), 0u);
}

TEST_F(InvariantCheckTest, APipeWithoutCoinsIsBroken) {
  auto* spawner = session_->engine().FindFirst<Game::Scripts::Play::PipeSpawner>();
  ASSERT_NE(spawner, nullptr);
  // A fresh game has no pipe until the first coin is bought.
  auto& input = session_->engine().Module<Platform::Headless::ScriptedInput>();
  for (int i = 0; i < 1800 && (spawner->addedPipes.empty() || !spawner->addedPipes.front()); ++i) {
    if (i % 30 == 0) input.Click("upgrade.AddCoin.buy");
    session_->Frame();
  }
  ASSERT_FALSE(spawner->addedPipes.empty());
  ASSERT_EQ(check_.errors(), 0u);
  spawner->addedPipes.front()->coinsQue.clear();
  session_->Frames(31);
  EXPECT_GT(check_.errors(), 0u);
}

// The totals are ints and stop at the int limit after long play; money
// then runs on past them, and that is no broken promise.
TEST_F(InvariantCheckTest, TotalsAtTheIntLimitStopTheMoneyCheckOnly) {
  auto* account = session_->engine().FindFirst<Game::Scripts::Play::DiamondController>();
  ASSERT_NE(account, nullptr);
  account->ChangeDiamondAmount(3e9f, false);
  ASSERT_EQ(account->TotalEarn(), std::numeric_limits<int>::max());
  session_->Frames(60);
  EXPECT_EQ(check_.errors(), 0u);
}

// Destroyed just before a check, a tween's object leaves the tween waiting
// for the next pass: that is no leak. One that survives the pass would be.
TEST_F(InvariantCheckTest, ATweenOnAnObjectJustDestroyedIsNoLeak) {
  Platform::GameObject* go = Platform::CreateGameObject("Doomed");
  Platform::Tweens::MoveX(go->transform(), 5.0f, 10.0f);
  while (session_->engine().time().frameCount % 30 != 29) session_->Frame();
  Platform::Destroy(go);  // gone at the end of the frame that checks
  session_->Frames(3);
  EXPECT_EQ(check_.errors(), 0u);
}

TEST(InvariantCheckOpen, RefusesIntervalsThatCheckNothing) {
  for (double every : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    InvariantCheck check;
    std::string error;
    EXPECT_FALSE(check.Open(every, 60, error)) << every;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace App
