/*
 * Plays the game scene with chosen waits and checks how superior coins, advertisement coins and
 * the column offer come due, end and lead to their next wait. Cases pass the waits in through
 * Remote and Start, move game time on with Seconds, then read the line of pipes, the column sign
 * and the index of the wait last started. An index of 1 stands for the first entry of a list and 2
 * for the second. The scene objects come from lookups such as Instance and Current, so Start has
 * to run before the helpers that use them.
 */
#include "offers/level_pop_up_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/game_scene_fixture.h"
#include "cutting/coin_wrapper.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "cutting/rope_controller.h"
#include "merge/condition_add_coin.h"
#include "merge/slot_grid_generator.h"
#include "offers/coin_ads.h"
#include "offers/column_ads_object_sprites.h"
#include "offers/pop_up_panel.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "shop/scene_changer.h"

namespace {

using namespace Game::Scripts::Play;
using Pipes = std::vector<std::pair<int, CoinType>>;

// Every surprise far away unless a case brings its own timer forward.
std::string Remote(const char* superior, const char* random, const char* column) {
  // Each list is JSON text inside a JSON string, which is why the inner quotes keep their
  // backslashes in the raw literals. The arguments are pasted in unchanged: "1, 157, 227" gives
  // three numbers and "" gives an empty list.
  return std::string(R"({"superior_coin_durations_key": "{\"durations\":[)") + superior +
         R"(]}", "random_coin_spawn_durations_key": "{\"durations\":[)" + random +
         R"(]}", "column_durations_key": "{\"durations\":[)" + column + R"(]}"})";
}

// The helpers look the scene objects up on each call instead of keeping pointers, so they also
// work after a case has started a second run.
class LevelPopUpManagerTest : public GameSceneFixture {
 protected:
  // The text is kept in the fixture so that a case can hand the same waits to a later Run, as the
  // restart case does.
  void Start(const std::string& remote) {
    remote_ = remote;
    Run({.frames = 5, .remoteJson = remote_});
  }
  // Game seconds in steps short enough for every timer here.
  void Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest step, because the float division can land just below a
    // whole number: 4.1 s must give 82 steps and not 81.
    const int steps = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < steps; ++i) engine_->Tick(kStep);
  }
  SlotGridGenerator* Grid() { return SlotGridGenerator::Instance(); }
  Pipes Line() {
    Pipes line;
    // Empty entries are skipped, so the order is that of addedPipes, but a position in the result
    // can differ from the index there.
    for (const auto& pipe : Grid()->coinWrapperSpawner->addedPipes)
      if (pipe) line.emplace_back(pipe->coinIndex, pipe->coinType);
    return line;
  }
  // The pointer is borrowed from the spawner and is null when no pipe of that type is in the line.
  // It must not be used after the pipe has been removed.
  PipeWrapperMovement* FirstOf(CoinType type) {
    for (const auto& pipe : Grid()->coinWrapperSpawner->addedPipes)
      if (pipe && pipe->coinType == type) return pipe.get();
    return nullptr;
  }
  LevelPopUpManager* Timers() { return LevelPopUpManager::Current(); }
  int Started(LevelPopUpType type) { return Timers()->DurationIndex(type); }

  static constexpr float kStep = 0.05f;
  std::string remote_;
};

TEST_F(LevelPopUpManagerTest, TheBuiltInWaitsAndOneOfEachKindAtTheStart) {
  Start("{}");
  EXPECT_EQ(Timers()->Durations(LevelPopUpType::Superior), (std::vector<int>{181, 181, 181}));
  EXPECT_EQ(Timers()->Durations(LevelPopUpType::RandomSpawner), (std::vector<int>{97, 157, 227}));
  EXPECT_EQ(Timers()->Durations(LevelPopUpType::Column), (std::vector<int>{270, 217, 217}));
  for (auto type : {LevelPopUpType::Superior, LevelPopUpType::RandomSpawner, LevelPopUpType::Column}) {
    EXPECT_EQ(Started(type), 1);
    EXPECT_TRUE(Timers()->IsWaiting(type));
  }
  // The cast makes a kind beyond the three checked above; such a kind is refused with an
  // exception.
  EXPECT_THROW(Timers()->CalculateDurationIndexAndCall(static_cast<LevelPopUpType>(3)), std::out_of_range);
}

TEST_F(LevelPopUpManagerTest, AnEmptyRemoteListPlaysWithTheBuiltInOne) {
  // The keys are present and the JSON is valid, so this covers a list without entries, not a
  // missing one.
  Start(Remote("", "", ""));
  EXPECT_EQ(Timers()->Durations(LevelPopUpType::Column), (std::vector<int>{270, 217, 217}));
}

TEST_F(LevelPopUpManagerTest, TheShopHoldsADueSurpriseUntilTheLineIsBackThenWithinTwoSeconds) {
  Start(Remote("1000", "1", "1"));
  SceneChanger::Instance()->OnGetBottom();
  // Both 1 s waits run out well within this time, so only the open shop can be holding the
  // surprises back.
  Seconds(4.1f);
  EXPECT_EQ(Line(), Pipes{}) << "no advertisement coin is placed while the shop is shown";
  EXPECT_FALSE(ColumnAdsObjectSprites::Current()->IsOffered());
  SceneChanger::Instance()->OnGetTop();
  Seconds(0.1f);
  EXPECT_FALSE(ColumnAdsObjectSprites::Current()->IsOffered()) << "not before the next check";
  // With the 0.1 s above this makes 2 s since the line came back, the longest a due surprise may
  // still be held.
  Seconds(1.9f);
  EXPECT_TRUE(ColumnAdsObjectSprites::Current()->IsOffered());
  EXPECT_EQ(Line(), (Pipes{{0, CoinType::AdsCoin}}));
}

TEST_F(LevelPopUpManagerTest, AnUntouchedAdvertisementPipeGoesOnceAfterFifteenSecondsWithOneNewWait) {
  // Only the first wait is short. The second, 157 s, cannot come due within this case, so a second
  // advertisement pipe would be a mistake of the timer.
  Start(Remote("1000", "1, 157, 227", "1000"));
  Seconds(0.5f);
  Grid()->AddCoin(2, false, false, CoinType::Normal);
  Seconds(0.7f);
  // By now 1.2 s have passed and the advertisement pipe is in the line. This coin lands behind it,
  // so its removal later has to close a gap in the middle and not just shorten the end.
  Grid()->AddCoin(3, false, false, CoinType::Normal);
  ASSERT_EQ(Line().size(), 3u);
  PipeWrapperMovement* ads = FirstOf(CoinType::AdsCoin);
  ASSERT_EQ(ads, Grid()->coinWrapperSpawner->addedPipes[1].get());
  EXPECT_LT(ads->coinIndex, 2) << "a level below the highest one";
  ASSERT_EQ(ads->coinsQue.size(), 2u);
  CoinAds* overlay = ads->ReturnFirstItem()->coinAds.get();
  EXPECT_TRUE(overlay->adsItems->activeSelf()) << "the front coin shows the overlay";
  EXPECT_FALSE(ads->coinsQue.back()->coinAds->adsItems->activeSelf());
  EXPECT_TRUE(overlay->adsCollider->enabled());
  for (auto& point : overlay->cutPoints) EXPECT_FALSE(point->enabled()) << "it cannot be cut";
  EXPECT_EQ(Started(LevelPopUpType::RandomSpawner), 1);

  // Leaving Start's frames aside, the clock reads 15.7 s after this and 16.1 s after the next
  // step. The pipe came at about 1 s and stays 15 s, so the two checks lie on either side of its
  // end.
  Seconds(14.5f);
  EXPECT_NEAR(overlay->FillAmount(), 0.0f, 0.001f) << "the bar has run out";
  EXPECT_EQ(Line().size(), 3u);
  Seconds(0.4f);
  EXPECT_EQ(Line(), (Pipes{{2, CoinType::Normal}, {3, CoinType::Normal}}));
  EXPECT_EQ(ConditionAddCoin::Instance()->currentCount(), 2) << "removed once";
  EXPECT_EQ(Started(LevelPopUpType::RandomSpawner), 2) << "exactly one new wait: the second of the list, 157 s";
  EXPECT_TRUE(Timers()->IsWaiting(LevelPopUpType::RandomSpawner));
  EXPECT_EQ(FirstOf(CoinType::Normal)->RootObject()->transform()->position(), Grid()->PointsDictionary[0].position);
  EXPECT_EQ(Grid()->coinWrapperSpawner->addedPipes[1]->RootObject()->transform()->position(),
            Grid()->PointsDictionary[1].position)
      << "the grid closed the gap";
  // A pipe is stored as its coin index plus one: levels 2 and 3 give 3 and 4.
  EXPECT_EQ(Grid()->coinWrapperSpawner->GetAllSaveItems(), (std::vector<int>{3, 4}));
}

TEST_F(LevelPopUpManagerTest, AClaimedAdvertisementCoinStaysANormalCoinAndTheNextWaitStarts) {
  Start(Remote("1000", "1, 50", "1000"));
  Seconds(1.2f);
  PipeWrapperMovement* pipe = FirstOf(CoinType::AdsCoin);
  ASSERT_NE(pipe, nullptr);
  Seconds(9);
  pipe->coinsQue.back()->coinAds->OnHitItem();
  EXPECT_EQ(pipe->coinType, CoinType::AdsCoin) << "only the front coin converts its pipe";
  pipe->ReturnFirstItem()->coinAds->OnHitItem();
  EXPECT_EQ(pipe->coinType, CoinType::Normal);
  for (const auto& coin : pipe->coinsQue) {
    EXPECT_EQ(coin->TypeCoin(), CoinType::Normal);
    EXPECT_FALSE(coin->coinAds->adsItems->activeSelf());
    EXPECT_FALSE(coin->coinAds->adsCollider->enabled());
    for (auto& point : coin->coinAds->cutPoints) EXPECT_TRUE(point->enabled());
  }
  EXPECT_EQ(Started(LevelPopUpType::RandomSpawner), 2) << "the claim starts the next wait";
  EXPECT_EQ(Grid()->coinWrapperSpawner->GetAllSaveItems(), (std::vector<int>{1})) << "and the pipe is stored";
  // 1.2 + 9 + 7 is 17.2 s, past the 16 s or so at which an unclaimed pipe would have gone.
  Seconds(7);
  EXPECT_TRUE(Platform::IsAlive(pipe)) << "its countdown ended without removing anything";
  EXPECT_EQ(Started(LevelPopUpType::RandomSpawner), 2);
}

TEST_F(LevelPopUpManagerTest, AColumnClaimBoostsTheFirstColumnThirtySecondsThenTheNextWait) {
  Start(Remote("1000", "1000", "1, 217"));
  Seconds(1.2f);
  ColumnAdsObjectSprites* column = ColumnAdsObjectSprites::Current();
  ASSERT_TRUE(column->IsOffered());
  column->BoostItem();
  RopeController* rope = Platform::Engine::Current().FindFirst<RopeController>();
  EXPECT_TRUE(rope->IsFirstColumnBoosted());
  EXPECT_FALSE(column->IsOffered()) << "the sign cannot be claimed twice";
  EXPECT_TRUE(column->boostedSprites->activeSelf());
  EXPECT_EQ(column->timeText->text, "30");
  Seconds(10.5f);
  EXPECT_EQ(column->timeText->text, "19") << "a falling counter";
  PopUpPanel::OnPauseGame.Raise();
  Seconds(2);
  EXPECT_EQ(column->timeText->text, "19") << "the counter stands still under a pop-up";
  PopUpPanel::OnResumeGame.Raise();
  // The claim alone does not start the next wait; the index stays at 1 for as long as the boost
  // runs.
  EXPECT_EQ(Started(LevelPopUpType::Column), 1);
  // 10.5 + 2 + 18.1 is 30.6 s since the claim. The 2 s under the pop-up count towards the 30 s of
  // the boost, even though the shown counter stood still.
  Seconds(18.1f);
  EXPECT_FALSE(rope->IsFirstColumnBoosted());
  EXPECT_FALSE(column->IsBoosting());
  EXPECT_FALSE(column->planeObject->activeSelf());
  EXPECT_FALSE(column->boostedSprites->activeSelf());
  EXPECT_EQ(Started(LevelPopUpType::Column), 2) << "the next wait, 217 s, starts when the boost ends";
  EXPECT_EQ(Timers()->Durations(LevelPopUpType::Column)[1], 217);
}

TEST_F(LevelPopUpManagerTest, AnUntappedColumnHidesAfterTenSeconds) {
  Start(Remote("1000", "1000", "1, 5"));
  Seconds(1.2f);
  ASSERT_TRUE(ColumnAdsObjectSprites::Current()->IsOffered());
  // The sign appears at about 1 s and stays 10 s. The clock reads 10.7 s after this step and 11.1
  // s after the next, and the second wait of 5 s is too long to bring the sign back in between.
  Seconds(9.5f);
  EXPECT_TRUE(ColumnAdsObjectSprites::Current()->IsOffered());
  Seconds(0.4f);
  EXPECT_FALSE(ColumnAdsObjectSprites::Current()->IsOffered());
  EXPECT_FALSE(ColumnAdsObjectSprites::Current()->planeObject->activeSelf());
  EXPECT_EQ(Started(LevelPopUpType::Column), 2);
}

TEST_F(LevelPopUpManagerTest, SurprisesDroppedOnAFullGridStartTheirNextWait) {
  Start(Remote("2, 1000", "2, 1000", "1000"));
  Seconds(0.5f);
  // The grid must be full before the 2 s waits run out. Only 0.5 s have passed here, and the later
  // step takes the clock to 2.5 s.
  for (int level = 0; level < 9; ++level) Grid()->AddCoin(level, false, false, CoinType::Normal);
  ASSERT_FALSE(ConditionAddCoin::Instance()->CheckCondition());
  Seconds(2);
  EXPECT_EQ(FirstOf(CoinType::Superior), nullptr);
  EXPECT_EQ(FirstOf(CoinType::AdsCoin), nullptr);
  // A surprise that finds no room still counts as ended. If it did not move the index on, that
  // kind would never come again in the run.
  EXPECT_EQ(Started(LevelPopUpType::Superior), 2);
  EXPECT_EQ(Started(LevelPopUpType::RandomSpawner), 2);
  EXPECT_TRUE(Timers()->IsWaiting(LevelPopUpType::Superior));
}

TEST_F(LevelPopUpManagerTest, ASuperiorCoinCutToItsEndOffersTheSecondKnifeAndStartsTheNextWait) {
  Start(Remote("1000", "1000", "1000"));
  Seconds(0.5f);
  Grid()->AddCoin(1, false, false, CoinType::Normal);
  ASSERT_TRUE(Grid()->SuperiorCoin());
  CoinWrapper* coin = FirstOf(CoinType::Superior)->ReturnFirstItem();
  // The loop cuts exactly this many times, so a changed damage count fails here and not in the
  // less telling checks below.
  ASSERT_EQ(coin->MaxDamageCount(), 6);
  for (int cut = 0; cut < 6; ++cut) coin->OnCutItem();
  EXPECT_EQ(Started(LevelPopUpType::Superior), 2);
  EXPECT_EQ(PopUpPanel::Current()->ActivePopUp(), TovmarGame::Managers::MonetizationType::DoubleKnife);
  coin->OnCutItem();
  EXPECT_EQ(Started(LevelPopUpType::Superior), 2) << "once, even if touched again";
}

TEST_F(LevelPopUpManagerTest, ARestartAfterSurprisesBringsBackExactlyTheNormalPipes) {
  Start(Remote("1000", "1000", "1000"));
  Seconds(0.5f);
  Grid()->AddCoin(2, false, false, CoinType::Normal);
  ASSERT_TRUE(Grid()->SuperiorCoin());
  Grid()->AddCoin(4, false, false, CoinType::Normal);
  ASSERT_TRUE(Grid()->AddOfferCoin());
  Grid()->AddCoin(1, false, false, CoinType::Normal);
  // A surprise that goes leaves its old position to the pipes after it.
  FirstOf(CoinType::Superior)->KillParentItem();
  // When this run starts, an advertisement pipe is still in the line and the superior one has just
  // gone. Neither may come back or shift the normal pipes, which return in the order they were
  // added: 2, 4, 1.
  Run({.frames = 30, .remoteJson = remote_});
  EXPECT_EQ(Line(), (Pipes{{2, CoinType::Normal}, {4, CoinType::Normal}, {1, CoinType::Normal}}));
}

}  // namespace
