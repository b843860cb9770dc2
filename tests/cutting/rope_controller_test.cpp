/*
 * Checks how landing coins are paid and counted until a rope is cut, and how the cut runs its
 * course. BuildRope must come first in a test, since rope_ is null before it. Land then hands
 * coins straight to OnCoinLanded with no physics involved, and Run lets the seconds of a cut pass.
 * Step and CurrentAmount show the controller's count and running sum, and CanCalculate turns false
 * while a cut is under way.
 */
#include "cutting/rope_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/templates/line_templates.h"
#include "cutting/coin_column_controller.h"
#include "cutting/coin_down_taker.h"
#include "cutting/coin_wrapper.h"
#include "cutting/death_rope.h"
#include "cutting_fixture.h"
#include "platform/core/scene.h"
#include "platform/core/speed_up.h"
#include "platform/physics/rigidbody.h"

namespace {

using namespace Game::Scripts::Play;

class RopeControllerTest : public CuttingTest::CuttingFixture {
 protected:
  // Two ropes of one piece and three points each.
  void BuildRope() {
    Build([&](Platform::Scene& s) {
      s.CreateGameObject("Collector")->AddComponent<CoinDownTaker>();
      rope_ = s.CreateGameObject("Rope")->AddComponent<RopeController>();
      for (int k = 0; k < 2; ++k) {
        RopeItem item;
        Platform::GameObject* root = s.CreateGameObject("Rope" + std::to_string(k));
        item.parentItem = root;
        for (int p = 0; p < 3; ++p) {
          Platform::GameObject* point = s.CreateGameObject("Point", root->transform());
          // Gives x = -0.1, -0.3 and -0.5 for the three points. None hangs at x = 0, so the cut
          // test can tell a collapsed rope from a hanging one.
          point->transform()->SetPosition({-0.2f * static_cast<float>(p) - 0.1f, 0.05f, 0});
          item.allRopePoints.push_back(point);
          if (p == 1) item.midPointsList.push_back(point);
        }
        item.knotTwoSecondary = s.CreateGameObject("Knot", root->transform());
        item.knotTwoSecondary->transform()->SetPosition({-0.6f, 0.05f, 0});
        Platform::GameObject* piece = s.CreateGameObject("Piece", root->transform());
        auto* death = piece->AddComponent<DeathRope>();
        death->rigidBody = piece->AddComponent<Platform::Rigidbody>();
        item.deathRopeMesh.push_back(death);
        // push_back copies the item, so it has to be complete here; filling it afterwards would
        // not reach the controller's list.
        rope_->ropesList.push_back(item);
      }
    });
    Tick();
  }
  CoinWrapper* MakeCoin(int level, CoinType type = CoinType::Normal) {
    CoinWrapper* coin = Platform::Instantiate(Content::Templates::CoinTemplate())->GetComponent<CoinWrapper>();
    coin->OpenRelatedCoinType(level, type);
    return coin;
  }
  void Land(int count) {
    // Needs a fresh coin each time, because a coin that has landed once is neither paid nor
    // counted again. At level 0 a coin is worth 1.
    for (int i = 0; i < count; ++i) rope_->OnCoinLanded(MakeCoin(0));
  }

  RopeController* rope_ = nullptr;
};

TEST_F(RopeControllerTest, TheFifteenthCoinCutsTheFirstRopeAndTheThirtiethTheSecond) {
  BuildRope();
  EXPECT_TRUE(rope_->ropesList[0].parentItem->activeSelf());
  EXPECT_FALSE(rope_->ropesList[1].parentItem->activeSelf());
  Land(14);
  EXPECT_TRUE(rope_->CanCalculate());
  Land(1);
  EXPECT_FALSE(rope_->CanCalculate()) << "the cut began";
  Run(0.6f);
  EXPECT_FALSE(rope_->ropesList[0].deathRopeMesh[0]->rigidBody->isKinematic()) << "after 0.5 s the pieces fall";
  // 0.6 + 3.7 = 4.3 s, just short of the end of the cut; the next 0.2 s take it past.
  Run(3.7f);
  EXPECT_FALSE(rope_->CanCalculate()) << "4.4 s in all";
  Run(0.2f);
  EXPECT_TRUE(rope_->CanCalculate());
  EXPECT_EQ(rope_->Step(), 0);

  IncrementalEventController::OnExpandPlatform.Raise();
  EXPECT_TRUE(rope_->ropesList[1].parentItem->activeSelf());
  EXPECT_EQ(rope_->Capacity(), 30);
  // The count went back to 0 after the cut, so it takes all 30 coins, not 15 more, to fill the new
  // capacity.
  Land(29);
  EXPECT_TRUE(rope_->CanCalculate());
  Land(1);
  EXPECT_FALSE(rope_->CanCalculate());
}

TEST_F(RopeControllerTest, CoinsLandingDuringACutArePaidButNotCounted) {
  BuildRope();
  Land(15);
  const float money = Money();
  Land(3);
  EXPECT_FLOAT_EQ(Money(), money + 3);
  Run(4.5f);
  EXPECT_EQ(rope_->Step(), 0);
  // Had the late coins counted, 3 + 14 = 17 would have passed 15 and begun a second cut.
  Land(14);
  EXPECT_TRUE(rope_->CanCalculate()) << "the three landed during the cut did not count";
}

TEST_F(RopeControllerTest, ABouncedCoinIsPaidOnce) {
  BuildRope();
  CoinWrapper* coin = MakeCoin(3);
  rope_->OnCoinLanded(coin);
  rope_->OnCoinLanded(coin);
  rope_->OnTriggerEnter(coin->GetComponent<Platform::Collider>());
  EXPECT_FLOAT_EQ(Money(), coin->CoinValue());
  EXPECT_EQ(rope_->Step(), 1);
  EXPECT_TRUE(coin->isDowned);
}

TEST_F(RopeControllerTest, TheColumnBoostDoublesFirstColumnCoinsForThirtySeconds) {
  BuildRope();
  CoinWrapper* coin = MakeCoin(0);
  coin->valueList[0] = 10;
  // MakeCoin has already opened level 0 with the old value, so the type is opened again after the
  // change.
  coin->OpenRelatedCoinType(0, CoinType::Normal);
  coin->coinColumn->isFirstColumn = true;
  DiamondController::Instance()->OnDoubleIncomeRewarded(true);
  rope_->OnDoubleIncome();
  Run(10);
  rope_->OnDoubleIncome();  // a second boost ends with the first one's 30 s
  rope_->OnCoinLanded(coin);
  EXPECT_FLOAT_EQ(rope_->CurrentAmount(), 20);
  EXPECT_FLOAT_EQ(Money(), 40) << "double income doubles it once more";
  // 10 + 20.5 = 30.5 s after the first boost. Had the second call restarted the time, the boost
  // would last until 40 s and still be on.
  Run(20.5f);
  EXPECT_FALSE(rope_->IsFirstColumnBoosted());
}

TEST_F(RopeControllerTest, ACompletedCycleKeepsItsEarnings) {
  BuildRope();
  EXPECT_EQ(rope_->lastTotalAmount, 0);
  EXPECT_EQ(rope_->lastEarningPrice, 0);
  CoinWrapper* big = MakeCoin(0);
  big->valueList[0] = 109.6f;
  big->OpenRelatedCoinType(0, CoinType::Normal);
  rope_->OnCoinLanded(big);
  Land(13);
  rope_->OnCoinLanded(MakeCoin(kSuperiorCoinLevel, CoinType::Superior));  // pays 0, still counts
  EXPECT_FALSE(rope_->CanCalculate());
  // 109.6 + 13 x 1 + 0 = 122.6 from fifteen coins. The whole-number price drops the fraction,
  // where rounding would give 123.
  EXPECT_FLOAT_EQ(rope_->lastTotalAmount, 122.6f);
  EXPECT_EQ(rope_->lastEarningPrice, 122);
  EXPECT_EQ(rope_->CurrentAmount(), 0);
}

TEST_F(RopeControllerTest, TheCutPutsTheRopeBackWhereItHung) {
  BuildRope();
  const Platform::Vector3 home = rope_->ropesList[0].allRopePoints[2]->transform()->position();
  Land(15);
  // No frame has passed since the coins landed, so the collapse happens inside the call for the
  // fifteenth coin.
  EXPECT_EQ(rope_->ropesList[0].allRopePoints[2]->transform()->position().x, 0) << "collapsed to x = 0";
  Run(4.5f);
  const Platform::Vector3 back = rope_->ropesList[0].allRopePoints[2]->transform()->position();
  EXPECT_NEAR(back.x, home.x, 1e-5f);
  EXPECT_NEAR(back.y, home.y, 1e-5f);
  EXPECT_EQ(rope_->ropesList[0].deathRopeMesh[0]->transform()->position().y, 0) << "recalled to height 0";
  EXPECT_TRUE(rope_->ropesList[0].deathRopeMesh[0]->rigidBody->isKinematic());
  EXPECT_NEAR(rope_->ropesList[0].knotTwoSecondary->transform()->position().x, -0.6f, 1e-5f) << "the knot is back";
}

TEST_F(RopeControllerTest, MoreExpansionsThanRopesKeepTheLastRope) {
  BuildRope();
  rope_->SetNextRope();
  rope_->SetNextRope();
  EXPECT_TRUE(rope_->ropesList[1].parentItem->activeSelf());
  Land(45);
  EXPECT_FALSE(rope_->CanCalculate()) << "capacity follows the expansions";
}

// A rope's newest sag tween stopping the older ones moves every point as all
// of them would: coins landing several a frame, through a cut and a switch
// of ropes, on the shown rope and the hidden one.
TEST_F(RopeControllerTest, SagsOfCoinsInQuickSuccessionMoveThePointsAsEveryTweenWould) {
  auto play = [&](bool newestOnly) {
    Platform::SpeedUp::Find("sag-newest")->Set(newestOnly);
    NewEngine();
    BuildRope();
    std::vector<float> heights;
    for (int frame = 0; frame < 150; ++frame) {
      if (frame == 90) rope_->SetNextRope();
      // Two coins on frames divisible by 4, one on the other multiples of 3: nine in twelve
      // frames. The fifteenth lands on frame 18, so the first cut begins long before the switch of
      // ropes at frame 90.
      Land(frame % 4 == 0 ? 2 : frame % 3 == 0 ? 1 : 0);
      Tick();
      for (const RopeItem& rope : rope_->ropesList)
        for (const auto& point : rope.allRopePoints) heights.push_back(point->transform()->position().y);
    }
    Platform::SpeedUp::Find("sag-newest")->Set(true);
    return heights;
  };
  const std::vector<float> everyTween = play(false);
  // Compared without a tolerance: both runs must give the same floats, six heights a frame over
  // 150 frames.
  EXPECT_EQ(play(true), everyTween);
}

}  // namespace
