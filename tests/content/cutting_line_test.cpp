#include "content/cutting_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "../cutting/cutting_fixture.h"
#include "content/templates/line_templates.h"
#include "cutting/coin_down_taker.h"
#include "cutting/coin_wrapper.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "cutting/rope_controller.h"
#include "platform/backends/headless/world_targets.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"

namespace {

using namespace Game::Scripts::Play;

class CuttingLineTest : public CuttingTest::CuttingFixture {
 protected:
  void BuildLine() {
    Build([&](Platform::Scene& s) { line_ = Content::BuildCuttingLine(s); });
    Tick();
  }
  // Seats pipes as the merge grid does: column by column, bottom row first.
  void AddPipe(int level, CoinType type = CoinType::Normal) {
    Platform::Transform* t = line_.spawner->CreateCustomPipe(level, false, type);
    auto* pipe = t->gameObject()->GetComponent<PipeWrapperMovement>();
    const int n = static_cast<int>(line_.spawner->addedPipes.size()) - 1;
    pipe->RootObject()->transform()->SetPosition(Content::SlotPosition(n, Content::kGridStartStep));
  }
  // Plays with a tap every `tapEvery` seconds; records what the collector saw.
  void Play(float seconds, float tapEvery) {
    float sinceTap = 0;
    for (float t = 0; t < seconds; t += kFrame) {
      sinceTap += kFrame;
      if (sinceTap >= tapEvery) {
        Tap();
        sinceTap = 0;
      } else {
        Tick();
      }
      int counted = 0;
      for (int c : CoinDownTaker::Instance()->Counts()) counted += c;
      maxCounted_ = std::max(maxCounted_, counted);
      if (!line_.rope->CanCalculate()) sawCut_ = true;
    }
  }

  Content::CuttingLine line_;
  int maxCounted_ = 0;
  bool sawCut_ = false;
};

TEST_F(CuttingLineTest, TapsCutCoinsThatLandArePaidAndAreCollectedAfterTheRopeIsCut) {
  BuildLine();
  for (int level : {0, 1, 2}) AddPipe(level);
  Play(60, 0.25f);
  // Three pipes, one coin each per pass of the knife, paid on landing.
  EXPECT_GT(Money(), 20.0f);
  EXPECT_TRUE(sawCut_) << "the rope was cut after 15 coins";
  EXPECT_GT(maxCounted_, 0) << "the collector counted fallen coins by level";
  EXPECT_GT(line_.rope->lastTotalAmount, 0.0f);
  // Coins carried off are destroyed; what is left are the queued coins and
  // the ones on the rope.
  EXPECT_LT(engine_->FindAll<CoinWrapper>().size(), 6u + 15u);
  for (CoinWrapper* coin : engine_->FindAll<CoinWrapper>()) {
    if (!coin->isDowned) continue;
    const Platform::Vector3 p = coin->transform()->position();
    EXPECT_LE(p.x, 0.0f);
    EXPECT_NEAR(p.z, 0.0f, 0.06f) << "clamped to the rope area";
  }
}

TEST_F(CuttingLineTest, WithoutTapsTheKnifeStillCutsAtHalfSpeed) {
  BuildLine();
  AddPipe(0);
  Play(12, 1000);
  EXPECT_GE(Money(), 1.0f);
  EXPECT_FLOAT_EQ(line_.knife->Speed(), 0.1f);
}

TEST_F(CuttingLineTest, TheStoredLineBringsTheSamePipesBackAfterARestart) {
  NewEngine(true);
  BuildLine();
  for (int level : {0, 3, 3, 1}) AddPipe(level);
  line_.spawner->SaveAllItems(false);
  const std::vector<int> stored = line_.spawner->GetAllSaveItems();

  NewEngine(true);  // a killed process: nothing flushed on the way out
  BuildLine();
  ASSERT_EQ(line_.spawner->GetAllSaveItems(), stored);
  for (int value : stored) AddPipe(value - 1);
  std::vector<int> levels;
  for (const auto& p : line_.spawner->addedPipes) levels.push_back(p->coinIndex);
  EXPECT_EQ(levels, (std::vector<int>{0, 3, 3, 1}));
}

TEST_F(CuttingLineTest, TheAdsCoinTargetIsTheFrontCoinOfTheFirstAdvertisementPipe) {
  BuildLine();
  AddPipe(0);
  Platform::Vector2 screen;
  std::string reason;
  EXPECT_FALSE(Platform::Headless::WorldTargets::ScreenPosition(Content::kCoinAdsTarget, screen, reason));
  AddPipe(1, CoinType::AdsCoin);
  Tick();
  EXPECT_TRUE(Platform::Headless::WorldTargets::ScreenPosition(Content::kCoinAdsTarget, screen, reason)) << reason;
}

}  // namespace

namespace {

TEST(CuttingLineScale, TheSettingsAssetFitsTheLine) {
  Platform::Engine engine;
  TovmarGame::Settings::GameSettings::Register(Platform::ResourceStore::Current());
  const auto* settings = TovmarGame::Settings::GameSettings::Current();
  ASSERT_NE(settings, nullptr);
  const int largest = Content::kGridStartStep + Content::kPlatformExpansions;
  const Platform::Vector3 first = Content::SlotPosition(0, largest);
  const Platform::Vector3 last = Content::SlotPosition(largest * largest - 1, largest);
  // Every column of the largest grid drops its coins inside the rope area.
  EXPECT_LE(settings->clampPoses.x, last.x);
  EXPECT_GE(settings->clampPosesMax.x, first.x);
  EXPECT_LE(settings->clampPoses.z, 0.0f);
  EXPECT_GE(settings->clampPosesMax.z, 0.0f);
  // The stroke's bottom clears the bottom row, so each pass cuts both parts.
  const float coinRadius = Content::Templates::kCoinDiameter * 0.5f;
  EXPECT_LT(settings->downPoint + 0.02f, first.y - coinRadius);
  EXPECT_GT(Content::kKnifePeakHeight - 0.02f, Content::SlotPosition(Content::kGridStartStep - 1, Content::kGridStartStep).y + coinRadius);
  EXPECT_LE(largest * largest, Game::Scripts::Play::PipeSpawner::StoredPipeCount);
}

}  // namespace
