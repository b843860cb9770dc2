/*
 * Checks the line of pipes: how it is searched and merged, how it is stored and read back, how a
 * pipe moves its coins up after a cut, and how waves run along the chute's segments. Most tests
 * build a spawner, add pipes in line order and compare addedPipes with the entries in the save
 * system. Order matters throughout, because both merging and storing go from the front of the
 * line.
 */
#include "cutting/pipe_spawner.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/templates/line_templates.h"
#include "cutting/coin_wrapper.h"
#include "cutting/pipe_rig_control.h"
#include "cutting/pipe_wrapper_movement.h"
#include "merge/condition_add_coin.h"
#include "cutting_fixture.h"
#include "persistence/save_system.h"
#include "platform/core/scene.h"

namespace {

using namespace Game::Scripts::Play;

class PipeSpawnerTest : public CuttingTest::CuttingFixture {
 protected:
  void BuildSpawner() {
    Build([&](Platform::Scene& s) {
      spawner_ = s.CreateGameObject("MergeGrid")->AddComponent<PipeSpawner>();
      spawner_->spawnPrefab = Content::Templates::PipeTemplate();
    });
    // The tests add their pipes after this extra frame, so they work with a spawner that is
    // already running.
    Tick();
  }
  void AddPipes(const std::vector<std::pair<int, CoinType>>& pipes) {
    // The false marks a pipe that does not come from a merge; a merged one starts hidden, as a
    // later test shows.
    for (const auto& [level, type] : pipes) spawner_->CreateCustomPipe(level, false, type);
  }
  // Reads every entry raw, also those behind the first empty one, where GetAllSaveItems would
  // stop. That makes leftovers visible.
  std::vector<int> StoredEntries() {
    std::vector<int> entries;
    for (int i = 0; i < PipeSpawner::StoredPipeCount; ++i)
      entries.push_back(SaveSystem::Instance()->GetUnitDegree(PipeSpawner::AddedItemId(i)));
    return entries;
  }
  std::vector<int> Levels() {
    std::vector<int> levels;
    for (const auto& p : spawner_->addedPipes) levels.push_back(p->coinIndex);
    return levels;
  }

  PipeSpawner* spawner_ = nullptr;
};

// The three pipes need not be neighbours, and an advertisement pipe of the same level does not
// count. In the third row level 1 has its third pipe at the fifth place and level 5 only at the
// sixth, yet 5 wins because it opens the line. Nothing found is reported as level -1.
TEST_F(PipeSpawnerTest, CheckMergeFindsThreeNormalPipesOfOneLevel) {
  const struct {
    std::vector<std::pair<int, CoinType>> pipes;
    bool found;
    int level;
  } cases[] = {
      {{{2, CoinType::Normal}, {4, CoinType::Normal}, {2, CoinType::Normal}, {4, CoinType::Normal}, {2, CoinType::Normal}},
       true, 2},
      {{{2, CoinType::Normal}, {2, CoinType::Normal}, {2, CoinType::AdsCoin}}, false, -1},
      {{{5, CoinType::Normal}, {1, CoinType::Normal}, {1, CoinType::Normal}, {5, CoinType::Normal},
        {1, CoinType::Normal}, {5, CoinType::Normal}},
       true, 5},  // the level seen first in the line
      {{}, false, -1},
  };
  for (const auto& c : cases) {
    // A new engine for each case keeps the pipes of the previous one out of the search.
    NewEngine();
    BuildSpawner();
    AddPipes(c.pipes);
    EXPECT_EQ(spawner_->CheckMerge(), std::make_pair(c.found, c.level));
  }
}

TEST_F(PipeSpawnerTest, AMergeRemovesTheFirstThreeInLineOrder) {
  BuildSpawner();
  AddPipes({{1, CoinType::Normal}, {0, CoinType::Normal}, {1, CoinType::Normal}, {1, CoinType::Normal},
            {1, CoinType::Normal}});
  // The count is raised by hand, since adding pipes to the spawner does not touch it: five in,
  // three removed by the merge, two left.
  for (int i = 0; i < 5; ++i) ConditionAddCoin::Instance()->AddCoin();
  // The level 1 pipes look alike, so the one that must survive is remembered by its address. The
  // merge takes places 0, 2 and 3, and this one at place 4 moves to 1.
  PipeWrapperMovement* fourth = spawner_->addedPipes[4].get();
  spawner_->MergeDeleteItem(1);
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1}));
  EXPECT_EQ(ConditionAddCoin::Instance()->currentCount(), 2) << "the grid's count follows every removal";
  EXPECT_EQ(spawner_->addedPipes[1].get(), fourth);
  // The line is already shorter, but the objects are counted after one more frame.
  Tick();
  EXPECT_EQ(engine_->FindAll<PipeWrapperMovement>().size(), 2u) << "the merged pipes are destroyed";
}

TEST_F(PipeSpawnerTest, TheLineIsStoredAsLevelPlusOneEndedByZerosAndReadBack) {
  BuildSpawner();
  AddPipes({{0, CoinType::Normal}, {3, CoinType::Normal}, {3, CoinType::Normal}});
  spawner_->SaveAllItems(false);
  // Zero means an empty entry, so level 0 has to be stored as 1 to be told from it.
  std::vector<int> expected(PipeSpawner::StoredPipeCount, 0);
  expected[0] = 1;
  expected[1] = 4;
  expected[2] = 4;
  EXPECT_EQ(StoredEntries(), expected);
  EXPECT_EQ(spawner_->GetAllSaveItems(), (std::vector<int>{1, 4, 4}));
  // The default of -1 tells a written 0 from a missing entry: the unused places are really stored.
  EXPECT_EQ(Platform::Services::Preferences().GetInt("added items 12unit", -1), 0);

  spawner_->SaveAllItems(true);  // a rebuild from the record stores nothing
  // No SaveAllItems follows: deleting a pipe stores the shortened line by itself, so 1, 4, 4
  // becomes 4, 4, 0.
  spawner_->DeleteCustomItem(spawner_->addedPipes[0].get());
  EXPECT_EQ(spawner_->GetAllSaveItems(), (std::vector<int>{4, 4})) << "the last used entry became 0";
  EXPECT_FALSE(Platform::Services::Preferences().hasUnsavedChanges()) << "stored at once";
}

TEST_F(PipeSpawnerTest, OnlyTheNormalPipesAreStoredWithNothingBetweenThem) {
  // A stale entry under a special pipe once came back as a phantom coin,
  // and a 0 under one cut off every pipe stored after it.
  const struct {
    std::vector<std::pair<int, CoinType>> pipes;
    int staleEntry;  // left at position 1 by an earlier line
    std::vector<int> stored;
  } cases[] = {
      {{{2, CoinType::Normal}, {0, CoinType::AdsCoin}, {4, CoinType::Normal}}, 5, {3, 5}},
      {{{2, CoinType::Normal}, {20, CoinType::Superior}, {4, CoinType::Normal}}, 0, {3, 5}},
      {{{20, CoinType::Superior}, {1, CoinType::AdsCoin}}, 7, {}},
      {{{1, CoinType::Normal}, {20, CoinType::Superior}}, 9, {2}},
  };
  for (const auto& c : cases) {
    NewEngine();
    BuildSpawner();
    // The leftover goes in before the save, which has to overwrite it. In the last row the 9 would
    // otherwise follow the stored 2 and come back as a pipe.
    SaveSystem::Instance()->SetUnitDegree(PipeSpawner::AddedItemId(1), c.staleEntry);
    AddPipes(c.pipes);
    spawner_->SaveAllItems(false);
    EXPECT_EQ(spawner_->GetAllSaveItems(), c.stored);
  }
  NewEngine();
  BuildSpawner();
  AddPipes({{2, CoinType::Normal}, {0, CoinType::AdsCoin}});
  // The converted pipe of level 0 joins the record as 1 without a separate save.
  spawner_->addedPipes[1]->OnSuccessAds();
  EXPECT_EQ(spawner_->GetAllSaveItems(), (std::vector<int>{3, 1})) << "a watched advertisement pipe is stored";
}

TEST_F(PipeSpawnerTest, ReadingStopsAtTheFirstEmptyEntryAndAtOneHundredFifty) {
  BuildSpawner();
  for (int i = 0; i < 160; ++i) SaveSystem::Instance()->SetUnitDegree(PipeSpawner::AddedItemId(i), 2);
  EXPECT_EQ(spawner_->GetAllSaveItems().size(), 150u);
  // A negative entry ends the line just as a zero does, leaving the places 0 to 6.
  SaveSystem::Instance()->SetUnitDegree(PipeSpawner::AddedItemId(7), -1);
  EXPECT_EQ(spawner_->GetAllSaveItems().size(), 7u);
}

TEST_F(PipeSpawnerTest, ACutFrontCoinIsReplacedWithinHalfASecond) {
  BuildSpawner();
  spawner_->CreateCustomPipe(0, false, CoinType::Normal);
  PipeWrapperMovement* pipe = spawner_->addedPipes[0].get();
  Tick();
  EXPECT_EQ(pipe->transform()->localPosition(), Platform::Vector3(0, 0, 0.2f));
  // The back coin is kept because it moves to the front when the first one is cut.
  CoinWrapper* second = pipe->coinsQue.back().get();
  pipe->DeleteItem();
  EXPECT_FALSE(second->isSelected) << "no coin can be cut while the queue moves up";
  // The movement is done after 0.35 s, but the coin can be cut only somewhat later, by 0.45 s; the
  // two checks keep these steps apart.
  Run(0.35f);
  EXPECT_NEAR(second->transform()->position().z, 0.0f, 1e-4f) << "moved up to the knife";
  EXPECT_FALSE(second->isSelected);
  Run(0.1f);
  EXPECT_TRUE(second->isSelected);
  // The cut coin has been made up for: the queue holds two again, the new one 0.03 behind on the
  // local z axis.
  ASSERT_EQ(pipe->coinsQue.size(), 2u);
  EXPECT_NEAR(pipe->coinsQue.back()->transform()->localPosition().z, second->transform()->localPosition().z - 0.03f,
              1e-5f);
  pipe->coinsQue.clear();
  pipe->DeleteItem();  // an empty queue does nothing
  pipe->GetBack();
}

TEST_F(PipeSpawnerTest, AMergedPipeStaysHiddenForTheMergeAnimation) {
  BuildSpawner();
  Platform::Transform* t = spawner_->CreateCustomPipe(3, true, CoinType::Normal);
  auto* pipe = t->gameObject()->GetComponent<PipeWrapperMovement>();
  // The pipe's own object exists and is in the line; it is the root object with the visible parts
  // that is switched off.
  EXPECT_FALSE(pipe->RootObject()->activeSelf());
  Run(1.5f);
  EXPECT_FALSE(pipe->RootObject()->activeSelf()) << "the merge animation shows it, not the spawner";
}

class PipeRigTest : public CuttingTest::CuttingFixture {};

TEST_F(PipeRigTest, ASecondWaveWithinThreeTenthsStartsAFrameLaterAndSkipsSwellingSegments) {
  PipeRigControl* chute = nullptr;
  std::vector<Platform::GameObject*> segments;
  Build([&](Platform::Scene& s) {
    chute = s.CreateGameObject("Chute")->AddComponent<PipeRigControl>();
    chute->scaleFactor = 1.5f;
    for (int i = 0; i < 4; ++i) {
      // The order in rigList is the order in which the wave passes the segments.
      segments.push_back(s.CreateGameObject("Segment", chute->transform()));
      chute->rigList.push_back(segments.back());
    }
  });
  Tick();
  chute->CreateRigEffect();
  EXPECT_TRUE(chute->IsEffectProcess());
  Tick();
  // After two frames the wave has reached the first segment and not yet the second, which is the
  // moment the second wave needs.
  Tick();
  EXPECT_NE(segments[0]->transform()->localScale(), Platform::Vector3(1)) << "the first segment swells";
  EXPECT_EQ(segments[1]->transform()->localScale(), Platform::Vector3(1));
  // The first segment is still swelling, so this wave has to begin at the second. Starting it
  // again there would disturb a scale that is not at rest.
  chute->CreateRigEffect();
  Tick();
  Tick();
  EXPECT_NE(segments[1]->transform()->localScale(), Platform::Vector3(1))
      << "the second wave skipped the swelling first segment";
  // Long enough for both waves to pass; every segment must return to exactly 1, or repeated waves
  // would leave the chute deformed.
  Run(1.5f);
  for (auto* s : segments) EXPECT_EQ(s->transform()->localScale(), Platform::Vector3(1)) << "back at rest";
  EXPECT_FALSE(chute->IsEffectProcess());
}

}  // namespace
