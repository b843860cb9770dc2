/*
 * Checks the slot grid: which slot a pipe takes, what a merge removes and adds, how the line of
 * coins is stored and restored, and when a coin is turned away. StartGrid builds a new scene over
 * the same stores, so a second call in a test is a restart. Saved coins and the start money arrive
 * about 0.2 s after it, which is why tests let 0.3 s pass before they build up a line. They then
 * call the grid or raise events and compare the spawner's pipes, the slots and the stored
 * preferences.
 */
#include "merge/slot_grid_generator.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/templates/line_templates.h"
#include "cutting/cylinder_object.h"
#include "cutting/cylinder_setter.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "merge/condition_add_coin.h"
#include "merge_fixture.h"
#include "platform/services/progress_stores.h"

namespace MergeTests {
namespace {

using namespace Game::Scripts::Play;

// A draw counts in hundredths: with 0.95 and 0.05, a draw of 94 lies within the first 95 and gives
// level 0, while 95 uses the first chance up and gives level 1.
TEST(CoinLevelForDrawTest, SubtractsEachChanceUntilTheDrawIsSpent) {
  const std::vector<float> level3 = {0.95f, 0.05f};
  for (int r = 0; r < 100; ++r) EXPECT_EQ(CoinLevelForDraw(level3, r), r < 95 ? 0 : 1) << "r " << r;
  for (int r : {0, 50, 99}) EXPECT_EQ(CoinLevelForDraw({1.0f}, r), 0);
  // A row that sums to less than the draw falls back to level 0.
  EXPECT_EQ(CoinLevelForDraw({0.5f, 0.2f}, 80), 0);
  // 60 less 50 leaves 10, which is inside the next 20, so level 1. A draw of 80 still has 10 left
  // after both chances, so it ends at level 0.
  EXPECT_EQ(CoinLevelForDraw({0.5f, 0.2f}, 60), 1);
  EXPECT_EQ(CoinLevelForDraw({}, 10), 0);
}

class SlotGridTest : public MergeFixture {
 protected:
  // The grid with its spawner on one object, as the scene lays it out.
  void StartGrid(int step, std::string_view remote = "{}") {
    Platform::Scene& scene = Begin(remote);
    scene.CreateGameObject("ConditionAddCoin")->AddComponent<ConditionAddCoin>();
    cylinders_ = scene.CreateGameObject("CylinderSetter")->AddComponent<CylinderSetter>();
    cylinders_->cylinder = Content::Templates::SocketTemplate();
    Platform::GameObject* go = scene.CreateGameObject("MergeGrid");
    go->transform()->SetPosition(kOrigin);
    spawner_ = go->AddComponent<PipeSpawner>();
    spawner_->spawnPrefab = Content::Templates::PipeTemplate();
    grid_ = go->AddComponent<SlotGridGenerator>();
    grid_->xInterval = kX;
    grid_->yInterval = kY;
    grid_->step = step;
    End();
  }
  // Slots are numbered with j running fastest, so the pipe at place n sits at i = n / step, j = n
  // % step. Place 4 is SlotAt(1, 1) at step 3, which is (0.9, 2.25, 3), and SlotAt(1, 0) at step
  // 4.
  static Platform::Vector3 SlotAt(int i, int j) {
    return kOrigin + Platform::Vector3(kX * static_cast<float>(i), kY * static_cast<float>(j), 0);
  }
  std::vector<int> Levels() const {
    std::vector<int> levels;
    for (const auto& p : spawner_->addedPipes)
      if (p) levels.push_back(p->coinIndex);
    return levels;
  }
  Platform::Vector3 PipeAt(size_t n) const { return spawner_->addedPipes[n]->RootObject()->transform()->position(); }
  static ConditionAddCoin& Condition() { return *ConditionAddCoin::Instance(); }

  // The origin has three different coordinates and the x step is negative, so a swapped axis, a
  // lost offset or a wrong sign shows in the positions.
  static constexpr Platform::Vector3 kOrigin{1, 2, 3};
  static constexpr float kX = -0.1f;
  static constexpr float kY = 0.25f;
  PipeSpawner* spawner_ = nullptr;
  SlotGridGenerator* grid_ = nullptr;
  CylinderSetter* cylinders_ = nullptr;
};

void ExpectNear(const Platform::Vector3& a, const Platform::Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST_F(SlotGridTest, AFirstStartGrantsTheStartMoneyAfterAFifthOfASecond) {
  StartGrid(3);
  EXPECT_EQ(Condition().capacity(), 9);
  ASSERT_EQ(grid_->PointsDictionary.size(), 9u);
  ExpectNear(grid_->PointsDictionary[1].position, SlotAt(0, 1));  // j runs inside i
  ExpectNear(grid_->PointsArray()[2][1], SlotAt(2, 1));
  // With End's first frame this is 7 frames, about 0.117 s, before the grant; the 9 frames below
  // bring it to 0.267 s, after it.
  Run(0.1f);
  EXPECT_EQ(Money().DiamondAmount(), 0);
  Run(0.15f);
  EXPECT_EQ(Money().DiamondAmount(), 29);
  EXPECT_TRUE(spawner_->addedPipes.empty());
}

TEST_F(SlotGridTest, CoinsTakeTheFirstFreeSlotsAndComeBackAfterARestart) {
  StartGrid(3);
  Run(0.3f);
  // The levels are out of order with the highest in the middle, so the restored line must keep its
  // order and a lower coin must not bring MaxIndex down.
  for (int level : {0, 3, 1}) grid_->AddCoin(level, false, false, CoinType::Normal);
  EXPECT_EQ(grid_->MaxIndex(), 3);
  EXPECT_EQ(Condition().currentCount(), 3);
  ExpectNear(PipeAt(2), SlotAt(0, 2));
  engine_->ApplicationQuit();
  const auto quit = Reported("maximum_coin_level");
  ASSERT_EQ(quit.size(), 2u);
  EXPECT_EQ(quit[0]["params"], nlohmann::json({{"maximum_coin_level", "3"}}));
  EXPECT_EQ(quit[1]["params"], nlohmann::json({{"maximum_coin_level", 3}}));

  // An entry past the end of the line: a re-save would clear it.
  SaveSystem::Instance()->SetUnitDegree("added items 5", 9);
  StartGrid(3);
  Run(0.15f);
  EXPECT_TRUE(spawner_->addedPipes.empty());
  EXPECT_EQ(grid_->MaxIndex(), 0);
  Run(0.1f);
  EXPECT_EQ(Levels(), (std::vector<int>{0, 3, 1}));
  EXPECT_EQ(grid_->MaxIndex(), 3);
  EXPECT_EQ(Condition().currentCount(), 3);
  EXPECT_EQ(Money().DiamondAmount(), 29);  // granted on the first run only
  ExpectNear(PipeAt(0), SlotAt(0, 0));
  ExpectNear(PipeAt(2), SlotAt(0, 2));
  EXPECT_EQ(Platform::Services::Preferences().GetInt("added items 5unit", -1), 9) << "re-created, not re-saved";
}

TEST_F(SlotGridTest, ExpandingAFullerGridReseatsEveryPipeFromTheFirstSlot) {
  StartGrid(3);
  Run(0.3f);
  // Three of these five are level 0, yet no merge starts: AddCoin leaves that to MergeItem, so
  // five pipes stay for the reseating.
  for (int i = 0; i < 5; ++i) grid_->AddCoin(i % 2, false, false, CoinType::Normal);
  ExpectNear(PipeAt(4), SlotAt(1, 1));

  ASSERT_EQ(cylinders_->CloneList().size(), 9u);
  IncrementalEventController::OnExpandPlatform.Raise();
  EXPECT_EQ(grid_->step, 4);
  ASSERT_EQ(cylinders_->CloneList().size(), 16u);
  ExpectNear(cylinders_->CloneList()[4]->transform()->position(), SlotAt(1, 0));
  EXPECT_EQ(Condition().capacity(), 16);
  EXPECT_EQ(grid_->PointsDictionary.size(), 16u);
  const Platform::Vector3 expected[] = {SlotAt(0, 0), SlotAt(0, 1), SlotAt(0, 2), SlotAt(0, 3), SlotAt(1, 0)};
  for (size_t n = 0; n < 5; ++n) ExpectNear(PipeAt(n), expected[n]);
  int occupied = 0;
  for (const auto& slot : grid_->PointsDictionary) occupied += slot.occupied;
  EXPECT_EQ(occupied, 5);
}

TEST_F(SlotGridTest, AMergeTakesTheFirstThreeOfALevelAndAddsTheNextLevelASecondLater) {
  StartGrid(3);
  Run(0.3f);
  for (int level : {2, 0, 2, 2, 2}) grid_->AddCoin(level, false, false, CoinType::Normal);
  // Tells the four level-2 pipes apart: those at 0, 2 and 3 go, and this one moves from index 4 to
  // 1.
  PipeWrapperMovement* fourth = spawner_->addedPipes[4].get();
  RaiseCounter merged(SlotGridGenerator::OnMergeItem);

  grid_->MergeItem();
  EXPECT_EQ(merged.count, 1);
  EXPECT_FALSE(Condition().isExitMergeProcess);
  EXPECT_FALSE(Condition().CheckCondition());
  EXPECT_EQ(Levels(), (std::vector<int>{0, 2}));
  EXPECT_EQ(spawner_->addedPipes[1].get(), fourth);

  Run(0.9f);
  EXPECT_EQ(Levels(), (std::vector<int>{0, 2}));
  Run(0.2f);
  EXPECT_EQ(Levels(), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(merged.count, 1);
  EXPECT_EQ(grid_->MaxIndex(), 3);
  // The merged pipe waits hidden for the merge animation to reveal it.
  EXPECT_FALSE(spawner_->addedPipes[2]->RootObject()->activeSelf());
  for (size_t n = 0; n < 3; ++n) ExpectNear(PipeAt(n), SlotAt(0, static_cast<int>(n)));
  // The stored line follows: 1, 3, 4 (levels + 1), then the end.
  auto& prefs = Platform::Services::Preferences();
  EXPECT_EQ(prefs.GetInt("added items 2unit", -1), 4);
  EXPECT_EQ(prefs.GetInt("added items 3unit", -1), 0);
}

TEST_F(SlotGridTest, ThreeCoinsOfTheLastLevelAreNoMergeAndBlockNoOther) {
  StartGrid(3);
  Run(0.3f);
  for (int i = 0; i < 3; ++i) grid_->AddCoin(kCoinLevelCount - 1, false, false, CoinType::Normal);
  // The pair is whether a merge is possible and its level, -1 when there is none.
  EXPECT_EQ(spawner_->CheckMerge(), std::make_pair(false, -1));
  RaiseCounter merged(SlotGridGenerator::OnMergeItem);
  grid_->MergeItem();
  EXPECT_EQ(merged.count, 0);
  // A flag left false here would keep offer coins out, although no merge is running.
  EXPECT_TRUE(Condition().isExitMergeProcess);

  // A triple behind it still merges.
  for (int i = 0; i < 3; ++i) grid_->AddCoin(4, false, false, CoinType::Normal);
  EXPECT_EQ(spawner_->CheckMerge(), std::make_pair(true, 4));
  grid_->MergeItem();
  Run(1.1f);
  EXPECT_EQ(merged.count, 1);
  EXPECT_EQ(Levels(), (std::vector<int>{13, 13, 13, 5}));
}

TEST_F(SlotGridTest, AQuitAtAnyMomentOfAMergeBringsBackTheMergedCoin) {
  StartGrid(3);
  Run(0.3f);
  for (int level : {2, 0, 2, 2, 1}) grid_->AddCoin(level, false, false, CoinType::Normal);
  // Six entries are read, one more than the five coins, so that the closing 0 is seen. Each entry
  // is the level + 1, and -1 would mean the key was never written.
  auto stored = [] {
    std::vector<int> line;
    for (int i = 0; i < 6; ++i)
      line.push_back(Platform::Services::Preferences().GetInt("added items " + std::to_string(i) + "unit", -1));
    return line;
  };
  EXPECT_EQ(stored(), (std::vector<int>{3, 1, 3, 3, 2, 0}));

  grid_->MergeItem();
  // The three are gone and the merged coin is not there yet, but the line
  // is stored as it will be, with the merged coin at its end.
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1}));
  // Levels 0 and 1 are stored as 1 and 2, the coming level-3 coin as 4, and the places the shorter
  // line no longer uses are cleared to 0.
  EXPECT_EQ(stored(), (std::vector<int>{1, 2, 4, 0, 0, 0}));
  spawner_->SaveAllItems(false);  // any re-save meanwhile (a pipe removed) keeps it
  EXPECT_EQ(stored(), (std::vector<int>{1, 2, 4, 0, 0, 0}));
  Run(0.5f);

  StartGrid(3);  // quit half-way through the merge
  Run(0.3f);
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(grid_->MaxIndex(), 3);

  // Once the merged pipe is there it is stored once, as itself.
  grid_->AddCoin(2, false, false, CoinType::Normal);
  for (int i = 0; i < 2; ++i) grid_->AddCoin(2, false, false, CoinType::Normal);
  grid_->MergeItem();
  Run(1.1f);
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 3, 3}));
  // One 4 is the restored coin and one the new merge. If the coin were still kept as pending once
  // its pipe exists, a third 4 would follow.
  EXPECT_EQ(stored(), (std::vector<int>{1, 2, 4, 4, 0, 0}));
}

// A coin added before the restore would take a place in the line that belongs to a saved coin, so
// the three calls below add nothing until IsReady is true.
TEST_F(SlotGridTest, NoCoinIsAddedBeforeTheSavedCoinsAreBack) {
  StartGrid(3);
  Run(0.3f);
  for (int level : {1, 2}) grid_->AddCoin(level, false, false, CoinType::Normal);

  StartGrid(3);
  EXPECT_FALSE(Condition().IsReady());
  EXPECT_FALSE(Condition().CheckCondition());
  grid_->AddOfferCoin();
  grid_->SuperiorCoin();
  grid_->OnFreeCoinRewarded(true);
  EXPECT_TRUE(spawner_->addedPipes.empty());
  Run(0.25f);
  EXPECT_TRUE(Condition().IsReady());
  EXPECT_TRUE(Condition().CheckCondition());
  EXPECT_EQ(Levels(), (std::vector<int>{1, 2}));
}

TEST_F(SlotGridTest, AnAdvertisementPipeDoesNotCountForAMerge) {
  StartGrid(3);
  Run(0.3f);
  grid_->AddCoin(2, false, false, CoinType::Normal);
  grid_->AddCoin(2, false, false, CoinType::AdsCoin);
  grid_->AddCoin(2, false, false, CoinType::Normal);
  RaiseCounter merged(SlotGridGenerator::OnMergeItem);
  grid_->MergeItem();
  EXPECT_EQ(merged.count, 0);
  EXPECT_TRUE(Condition().isExitMergeProcess);
  EXPECT_EQ(spawner_->addedPipes.size(), 3u);
}

TEST_F(SlotGridTest, OfferCoinsKeepBelowTheHighestLevelAndSkipAFullOrMergingGrid) {
  StartGrid(3);
  Run(0.3f);
  grid_->SuperiorCoin();
  EXPECT_EQ(grid_->MaxIndex(), 0);  // the superior coin is no level
  EXPECT_EQ(spawner_->addedPipes.back()->coinType, CoinType::Superior);
  grid_->AddOfferCoin();
  EXPECT_EQ(spawner_->addedPipes.back()->coinIndex, 0);  // MaxIndex 0: level 0

  grid_->AddCoin(4, false, false, CoinType::Normal);
  for (int i = 0; i < 5; ++i) {
    grid_->AddOfferCoin();
    EXPECT_LT(spawner_->addedPipes.back()->coinIndex, 4);
    EXPECT_EQ(spawner_->addedPipes.back()->coinType, CoinType::AdsCoin);
  }
  // One superior coin, one offer, one level-4 coin and five offers make 8; the next offer fills
  // the ninth slot, and the two calls after it are refused.
  EXPECT_EQ(Condition().currentCount(), 8);
  grid_->AddOfferCoin();
  ASSERT_EQ(Condition().currentCount(), 9);
  grid_->AddOfferCoin();
  grid_->SuperiorCoin();
  EXPECT_EQ(spawner_->addedPipes.size(), 9u);

  IncrementalEventController::OnExpandPlatform.Raise();
  // The grid now has 16 slots, so only the running merge can be the reason for the refusal.
  Condition().isExitMergeProcess = false;
  grid_->SuperiorCoin();
  grid_->AddOfferCoin();
  EXPECT_EQ(spawner_->addedPipes.size(), 9u);
}

TEST_F(SlotGridTest, TheAddCoinUpgradeAddsALevelZeroCoin) {
  StartGrid(2);
  Run(0.3f);
  IncrementalEventController::OnAddCoin.Raise();
  ASSERT_EQ(spawner_->addedPipes.size(), 1u);
  EXPECT_EQ(spawner_->addedPipes[0]->coinIndex, 0);
  EXPECT_EQ(spawner_->addedPipes[0]->coinType, CoinType::Normal);
}

TEST_F(SlotGridTest, ANewHighestLevelMarksTheCoinOfferAsSeenWhenShownOnce) {
  struct Case {
    const char* remote;
    int levelReached;
    int stored;  // -1: never written
  };
  const Case cases[] = {
      {"{}", 1, -1},  // below the coin-offer level (2 by default)
      {"{}", 2, 0},
      {R"({"show_coin_pop_up_once_key": true})", 2, 1},
      {R"({"show_coin_pop_up_once_key": true, "coin_offer_started_level_key": 5})", 4, -1},
  };
  // The key is written when the level reaches the coin-offer level: 0 by default, 1 when the
  // pop-up is to be shown once. In the last case level 4 stays below the remote 5, so nothing is
  // written.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    StartGrid(3, c.remote);
    // The stores outlast a case, so a value left by the one before would be read again. Its coins
    // come back too, so levelReached must not fall from case to case (1, 2, 2, 4).
    Platform::Services::Preferences().DeleteKey(SlotGridGenerator::DidCoinShowKey);
    Run(0.3f);
    grid_->AddCoin(c.levelReached, false, false, CoinType::Normal);
    EXPECT_EQ(Platform::Services::Preferences().GetInt(SlotGridGenerator::DidCoinShowKey, -1), c.stored);
  }
}

TEST_F(SlotGridTest, TheFreeCoinIsGrantedOnlyForAWatchedAdvertisementAndCounted) {
  StartGrid(2);
  Run(0.3f);
  grid_->OnFreeCoinRewarded(false);
  EXPECT_TRUE(spawner_->addedPipes.empty());
  auto& prefs = Platform::Services::Preferences();
  EXPECT_EQ(prefs.GetInt("rewarded_button_coin_event", -1), -1);

  for (int i = 0; i < 2; ++i) grid_->OnFreeCoinRewarded(true);
  EXPECT_EQ(Levels(), (std::vector<int>{0, 0}));  // MaxIndex 0: always level 0
  EXPECT_EQ(prefs.GetInt("rewarded_button_coin_event", -1), 2);
  const auto claims = Reported("offer_claimed_event");
  ASSERT_EQ(claims.size(), 4u);
  EXPECT_EQ(claims[2]["params"], nlohmann::json({{"rewarded_button_coin_event", "2"}}));
  EXPECT_EQ(claims[3]["params"], nlohmann::json({{"rewarded_button_coin_event", 2}}));

  grid_->OnOneMoreCoinRewarded(true);
  grid_->OnOneMoreCoinRewarded(true);
  EXPECT_EQ(spawner_->addedPipes.size(), 4u);
  // A full grid: the claim is counted, no pipe stacks on a taken slot.
  grid_->OnFreeCoinRewarded(true);
  grid_->OnOneMoreCoinRewarded(true);
  EXPECT_EQ(spawner_->addedPipes.size(), 4u);
  // Two claims before plus the one on the full grid. OnOneMoreCoinRewarded adds a coin but is not
  // counted under this key.
  EXPECT_EQ(prefs.GetInt("rewarded_button_coin_event", -1), 3);
}

}  // namespace
}  // namespace MergeTests
