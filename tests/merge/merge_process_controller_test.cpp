/*
 * Runs the merge animation controller together with a grid, pipe spawner, buyer and three holder
 * points, all built in code by StartMerge. Tests act through the controller, the grid's AddCoin
 * and button presses, let game time pass in frames of 1/60 s, then look at object visibility,
 * money and stored values. StartMerge must come first in a test; a second call acts as a restart,
 * replacing the engine, the scene and the pointers into it while the stores stay. Time adds up
 * over the Run calls of a test, so changing one shifts the later checks.
 */
#include "merge/merge_process_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/templates/line_templates.h"
#include "cutting/coin_wrapper.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "merge/condition_add_coin.h"
#include "merge/holder_point.h"
#include "merge/merge_buyer.h"
#include "merge/slot_grid_generator.h"
#include "merge_fixture.h"
#include "platform/services/progress_stores.h"

namespace MergeTests {
namespace {

using namespace Game::Scripts::Play;
using Platform::GameObject;

constexpr int kLevels = 14;

class MergeProcessTest : public MergeFixture {
 protected:
  // Started and, unless told otherwise, past the start-up restore.
  void StartMerge(float run = 0.3f) {
    Platform::Scene& scene = Begin();
    scene.CreateGameObject("ConditionAddCoin")->AddComponent<ConditionAddCoin>();
    GameObject* gridObject = scene.CreateGameObject("MergeGrid");
    spawner_ = gridObject->AddComponent<PipeSpawner>();
    spawner_->spawnPrefab = Content::Templates::PipeTemplate();
    grid_ = gridObject->AddComponent<SlotGridGenerator>();
    grid_->step = 3;
    grid_->xInterval = 0.1f;
    grid_->yInterval = 0.1f;

    GameObject* process = scene.CreateGameObject("MergeProcess");
    controller_ = process->AddComponent<MergeProcessController>();
    controller_->animator = process->AddComponent<Platform::Animator>();
    for (int h = 0; h < 3; ++h) {
      GameObject* point = scene.CreateGameObject("Holder" + std::to_string(h), process->transform());
      point->transform()->SetLocalPosition({0.2f * static_cast<float>(h), 1, 0});
      GameObject* mesh = scene.CreateGameObject("Mesh", point->transform());
      mesh->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
      auto* holder = point->AddComponent<HolderPoint>();
      holder->parentMesh = mesh;
      for (int l = 0; l < kLevels; ++l)
        holder->allMeshes.emplace_back(scene.CreateGameObject("Level" + std::to_string(l), mesh->transform()));
      controller_->coinHolder.emplace_back(holder);
    }

    GameObject* container = scene.CreateGameObject("MergeButton");
    group_ = scene.CreateGameObject("Group", container->transform());
    buy_ = scene.CreateGameObject("Buy", group_->transform());
    ads_ = scene.CreateGameObject("Ads", group_->transform());
    auto* ui = container->AddComponent<IncrementalUI>();
    ui->button = buy_;
    ui->priceText = scene.CreateGameObject("Price", group_->transform())->AddComponent<Platform::UI::Text>();
    buyer_ = container->AddComponent<MergeBuyer>();
    // These values give a price of 20 at step 0, 31 at step 1 and 43 at step 2, the numbers the
    // tests check.
    buyer_->baseValue = 20;
    buyer_->increaseAmount = 10;
    buyer_->expoRatio = 1;
    buyer_->uISettings = ui;
    buyer_->buyButton = buy_->AddComponent<Platform::UI::Button>();
    controller_->mergeButton = buyer_->buyButton;
    controller_->adsButton = ads_->AddComponent<Platform::UI::Button>();
    controller_->incrementalUI = ui;
    controller_->wrapperButton = group_;
    controller_->mergeBuyer = buyer_;
    End();
    // End has run the first frame, but saved values come back later. The default 0.3 s is 18 more
    // frames, past the 0.1 s the merge count needs, while 0 adds none.
    Run(run);
  }
  // Three coins of a level handed over as the spawner hands a merge's front coins.
  void HandOverCoins(int level) {
    for (int i = 0; i < 3; ++i) {
      GameObject* go = Platform::Instantiate(Content::Templates::CoinTemplate());
      go->transform()->SetPosition({0.1f * static_cast<float>(i), 0.5f, 0});
      auto* coin = go->GetComponent<CoinWrapper>();
      coin->OpenRelatedCoinType(level, CoinType::Normal);
      coins_.emplace_back(coin);
      controller_->TakeMergeCoin(go, coin);
    }
  }
  HolderPoint& Holder(int h) { return *controller_->coinHolder[static_cast<size_t>(h)].get(); }
  static bool Shows(HolderPoint& holder, int level) {
    return holder.allMeshes[static_cast<size_t>(level)]->activeSelf();
  }

  PipeSpawner* spawner_ = nullptr;
  SlotGridGenerator* grid_ = nullptr;
  MergeProcessController* controller_ = nullptr;
  MergeBuyer* buyer_ = nullptr;
  GameObject* group_ = nullptr;
  GameObject* buy_ = nullptr;
  GameObject* ads_ = nullptr;
  std::vector<Platform::Ref<CoinWrapper>> coins_;
};

TEST_F(MergeProcessTest, TheGroupFollowsTheMergeAndMoneyPicksTheButton) {
  StartMerge();
  struct Case {
    bool canMerge;
    float money;
    bool group, buy, ads;
  };
  const Case cases[] = {
      {false, 100, false, false, false},
      {true, 20, true, true, false},  // exactly the price
      {true, 19, true, false, true},
      {false, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.canMerge << " " << c.money);
    // Money goes first, so that CheckCondition chooses from the new balance: at a price of 20,
    // money 20 shows the buy button and 19 the ads button.
    SetMoney(c.money);
    controller_->CheckCondition(c.canMerge);
    EXPECT_EQ(group_->activeSelf(), c.group);
    if (!c.group) continue;
    EXPECT_EQ(buy_->activeSelf(), c.buy);
    EXPECT_EQ(ads_->activeSelf(), c.ads);
  }
}

// Level 13 has no next level, so three coins of it are no merge. The 1000 money rules out the
// price as the reason for the hidden group, and the later triple of level 2 shows that the stuck
// coins do not block another merge.
TEST_F(MergeProcessTest, ThreeCoinsOfTheLastLevelShowNoMergeButton) {
  StartMerge();
  SetMoney(1000);
  for (int i = 0; i < 3; ++i) grid_->AddCoin(kLevels - 1, false, false, CoinType::Normal);
  EXPECT_FALSE(group_->activeSelf());
  const float money = Money().DiamondAmount();
  buyer_->buyButton->Press();
  EXPECT_EQ(Money().DiamondAmount(), money) << "nothing to buy, nothing charged";
  for (int i = 0; i < 3; ++i) grid_->AddCoin(2, false, false, CoinType::Normal);
  // No CheckCondition call comes before this check, so AddCoin itself has to bring the button up
  // to date.
  EXPECT_TRUE(group_->activeSelf());
  EXPECT_TRUE(buy_->activeSelf());
}

// A purchase made before the saved count is back would count from 0 and be paid at the first
// price, so until then the button stays hidden and a press has no effect.
TEST_F(MergeProcessTest, TheMergeButtonWaitsForTheSavedMergeCount) {
  StartMerge();
  SetMoney(1000);
  for (int i = 0; i < 3; ++i) grid_->AddCoin(1, false, false, CoinType::Normal);
  buyer_->buyButton->Press();
  Run(3.5f);
  EXPECT_EQ(buyer_->step(), 1);

  StartMerge(0);  // a restart, one frame in: the count comes back at 0.1 s
  EXPECT_FALSE(buyer_->ready());
  controller_->CheckCondition(true);
  EXPECT_FALSE(buy_->activeSelf());
  const float money = Money().DiamondAmount();
  buyer_->buyButton->Press();
  EXPECT_EQ(Money().DiamondAmount(), money);
  // One frame from End plus 9 here is about 0.167 s, past the 0.1 s mark.
  Run(0.15f);
  EXPECT_TRUE(buyer_->ready());
  EXPECT_EQ(buyer_->step(), 1) << "the saved count, not one bought over it";
}

// The test plays the grid's part by hand: it clears the exit flag, hands over the coins and adds
// the merged pipe at t = 1.0. MergeItem is not called, so the four level-4 pipes stay in the grid.
TEST_F(MergeProcessTest, TheCoinsGatherTheMergedCoinLandsAndTheButtonWaitsThreeSeconds) {
  StartMerge();
  SetMoney(1000);
  for (int i = 0; i < 4; ++i) grid_->AddCoin(4, false, false, CoinType::Normal);
  controller_->CheckCondition(true);
  ASSERT_TRUE(buy_->activeSelf());

  // t = 0: the grid removes three pipes and hands over their front coins.
  ConditionAddCoin::Instance()->isExitMergeProcess = false;
  HandOverCoins(4);
  // Reads the other way round from its name: false from the hand-over until the button is usable
  // again after 3 s, then true.
  EXPECT_FALSE(controller_->IsMergingProcess());
  EXPECT_FALSE(buy_->activeSelf());
  EXPECT_TRUE(controller_->animator->enabled());

  Run(0.35f);  // the coins sit in the holders, showing their level
  for (int h = 0; h < 3; ++h) EXPECT_TRUE(Shows(Holder(h), 4)) << h;
  Run(0.05f);
  for (auto& coin : coins_) EXPECT_FALSE(coin) << "the flown coins are gone";

  Run(0.6f);  // t = 1.0: the merged pipe, hidden
  // True as the third argument marks a merged coin, whose pipe starts hidden so that it does not
  // show before the carried model reaches it.
  grid_->AddCoin(5, false, true, CoinType::Normal);
  GameObject* merged = spawner_->addedPipes.back()->RootObject();
  EXPECT_FALSE(merged->activeSelf());

  Run(0.75f);  // t = 1.75: holder 0 carries the level-5 model, the others are reset
  EXPECT_TRUE(Shows(Holder(0), 5));
  EXPECT_FALSE(Shows(Holder(1), 4));
  EXPECT_FALSE(merged->activeSelf());
  // While this flag is false the grid turns away offer and superior coins, so it must not change
  // before the landing.
  EXPECT_FALSE(ConditionAddCoin::Instance()->isExitMergeProcess);

  Run(0.5f);  // t = 2.25: landed on the merged pipe, which shows
  EXPECT_TRUE(merged->activeSelf());
  EXPECT_TRUE(ConditionAddCoin::Instance()->isExitMergeProcess);
  const Platform::Vector3 landed = Holder(0).parentMesh->transform()->position();
  EXPECT_NEAR(landed.x, spawner_->addedPipes.back()->transform()->position().x, 1e-4f);
  EXPECT_NEAR(landed.z, MergeProcessController::CarriedZ, 1e-4f);

  // No further CheckCondition call follows, so the controller itself has to bring the button back
  // when the 3 s are over.
  controller_->CheckCondition(true);
  EXPECT_FALSE(buy_->activeSelf()) << "held off for 3 s";
  Run(0.7f);  // t = 2.95
  EXPECT_FALSE(controller_->IsMergingProcess());
  Run(0.1f);  // t = 3.05: holder 0 back at rest, the button usable
  EXPECT_TRUE(controller_->IsMergingProcess());
  EXPECT_TRUE(buy_->activeSelf());
  EXPECT_FALSE(Shows(Holder(0), 5));
  EXPECT_NEAR(Holder(0).parentMesh->transform()->localPosition().x, 0, 1e-5f);
  EXPECT_TRUE(controller_->animator->enabled());
  Run(0.7f);  // t = 3.75: the animation is over
  EXPECT_FALSE(controller_->animator->enabled());
}

TEST_F(MergeProcessTest, APaidMergeChargesAndAdvancesThePriceWhichSurvivesARestart) {
  StartMerge();
  SetMoney(100);
  for (int i = 0; i < 3; ++i) grid_->AddCoin(1, false, false, CoinType::Normal);
  controller_->CheckCondition(true);
  RaiseCounter merged(SlotGridGenerator::OnMergeItem);
  buy_->GetComponent<Platform::UI::Button>()->Press();
  EXPECT_EQ(merged.count, 1);
  EXPECT_EQ(Money().DiamondAmount(), 80);
  EXPECT_EQ(buyer_->step(), 1);
  EXPECT_EQ(buyer_->price(), 31);  // 20 + 10 + 1
  EXPECT_EQ(Platform::Services::Preferences().GetInt("MergeButtonunit", -1), 1);
  auto reported = Reported("incremental_button");
  // Each step of the price reports two lines, so the paid merge gives 2 and the rewarded one makes
  // 4; the refused reward in between adds none.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0]["params"], nlohmann::json({{"merge_incremental_button", "currency"}}));

  controller_->OnMergeRewarded(false);
  EXPECT_EQ(buyer_->step(), 1);
  controller_->OnMergeRewarded(true);  // nothing left to merge, the price still steps
  EXPECT_EQ(buyer_->step(), 2);
  EXPECT_EQ(Money().DiamondAmount(), 80);
  reported = Reported("incremental_button");
  ASSERT_EQ(reported.size(), 4u);
  EXPECT_EQ(reported[3]["params"], nlohmann::json({{"merge_incremental_button", "rw"}}));

  StartMerge();
  // The new buyer is built without a step, so 2 can only come from the store.
  EXPECT_EQ(buyer_->step(), 2);
  EXPECT_EQ(buyer_->price(), 43);  // 20 + 20 + 3
}

TEST_F(MergeProcessTest, HolderPointsShowOneLevelAndIgnoreLevelsWithoutAModel) {
  StartMerge();
  HolderPoint& holder = Holder(1);
  holder.OpenRelatedMesh(3);
  EXPECT_TRUE(Shows(holder, 3));
  holder.OpenRelatedMesh(7);
  EXPECT_FALSE(Shows(holder, 3));
  EXPECT_TRUE(Shows(holder, 7));
  // 14 is one past the last model and -1 lies before the first. Both hide the level shown before
  // and must not index the list.
  holder.OpenRelatedMesh(kLevels);
  holder.OpenRelatedMesh(-1);
  for (int l = 0; l < kLevels; ++l) EXPECT_FALSE(Shows(holder, l));
  holder.parentMesh->transform()->SetLocalPosition({1, 1, 1});
  holder.ResetPosition();
  EXPECT_EQ(holder.parentMesh->transform()->localPosition(), Platform::Vector3(0, 0, 0));
  EXPECT_EQ(holder.parentMesh->transform()->localScale(), Platform::Vector3(0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace MergeTests
