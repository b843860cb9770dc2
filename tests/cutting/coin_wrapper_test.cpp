/*
 * Runs small cutting lines through engine frames and checks how coins are cut, dropped, refilled
 * and collected. Pipe tests build the line, add a pipe and call DamageCoin on a coin's parts
 * directly, so no knife has to move. A pipe keeps its coins in a queue whose front coin is the
 * selected one, and a dropped coin leaves that queue. The number of idle effects in the pool tells
 * whether a cut was shown.
 */
#include "cutting/coin_wrapper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/coin_looks.h"
#include "content/cutting_line.h"
#include "content/templates/line_templates.h"
#include "cutting/coin_column_controller.h"
#include "cutting/coin_down_taker.h"
#include "cutting/coin_part.h"
#include "cutting/pipe_spawner.h"
#include "cutting/pipe_wrapper_movement.h"
#include "cutting_fixture.h"
#include "platform/core/scene.h"
#include "platform/core/speed_up.h"
#include "platform/core/transform.h"

namespace {

using namespace Game::Scripts::Play;

class CoinTest : public CuttingTest::CuttingFixture {
 protected:
  void BuildLine() {
    Build([&](Platform::Scene& s) {
      auto* pools = s.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
      // Four idle hit effects are made up front, so a cut that shows one leaves 3 in PooledHits.
      pools->poolItems.push_back({"hit", Content::Templates::HitEffectTemplate(), {}, 4});
      Platform::GameObject* grid = s.CreateGameObject("MergeGrid");
      spawner_ = grid->AddComponent<PipeSpawner>();
      spawner_->spawnPrefab = Content::Templates::PipeTemplate();
      taker_ = s.CreateGameObject("Collector")->AddComponent<CoinDownTaker>();
      taker_->coinMoveTransform = s.CreateGameObject("Waypoint1");
      taker_->coinMoveSecondTransform = s.CreateGameObject("Waypoint2");
    });
    Tick();
  }
  PipeWrapperMovement* AddPipe(int level, CoinType type = CoinType::Normal) {
    Platform::Transform* t = spawner_->CreateCustomPipe(level, false, type);
    auto* pipe = t->gameObject()->GetComponent<PipeWrapperMovement>();
    // The new pipe is already in addedPipes at this point, hence the minus one: the first pipe
    // stands on slot 0, the second on slot 1.
    pipe->RootObject()->transform()->SetPosition(Content::SlotPosition(static_cast<int>(spawner_->addedPipes.size()) - 1, 3));
    return pipe;
  }
  static std::vector<CoinPart*> Parts(CoinWrapper* coin) {
    std::vector<CoinPart*> parts;
    coin->gameObject()->GetComponentsInChildren<CoinPart>(parts);
    return parts;
  }
  size_t PooledHits() {
    for (const PoolItem& p : PoolManager::Instance()->poolItems)
      if (p.name == "hit") return p.stacks.size();
    return 0;
  }

  // Both point into the current engine's scene, so after NewEngine they are stale until BuildLine
  // sets them again.
  PipeSpawner* spawner_ = nullptr;
  CoinDownTaker* taker_ = nullptr;
};

TEST_F(CoinTest, ANormalCoinCountsEachPartOnceAndDropsOnTheSecondPart) {
  BuildLine();
  PipeWrapperMovement* pipe = AddPipe(2);
  Tick();
  CoinWrapper* coin = pipe->ReturnFirstItem();
  ASSERT_TRUE(coin->isSelected);
  EXPECT_FLOAT_EQ(coin->CoinValue(), Content::CoinLooks::kValueList[2]);
  const auto parts = Parts(coin);
  ASSERT_GE(parts.size(), 2u);

  parts[0]->DamageCoin();
  parts[0]->DamageCoin();
  EXPECT_EQ(coin->TriggerCount(), 1) << "the same part counts once";
  EXPECT_EQ(PooledHits(), 3u) << "the first cut shows one hit effect";
  EXPECT_EQ(pipe->coinsQue.size(), 2u);

  // A second, different part brings the count to 2, which makes a normal coin fall: it gets a
  // body, changes layer and loses its parent.
  parts[1]->DamageCoin();
  EXPECT_EQ(coin->TriggerCount(), 2);
  EXPECT_EQ(pipe->coinsQue.size(), 1u) << "dropped out of the queue";
  EXPECT_TRUE(coin->rigidBody);
  EXPECT_EQ(coin->gameObject()->layer(), kDroppedCoinLayer);
  EXPECT_EQ(coin->transform()->parent(), nullptr);
  // 1.1 s is 66 frames, just past the effect's one second and long enough for the queue to grow
  // back from 1 coin to 2.
  Run(1.1f);
  EXPECT_EQ(PooledHits(), 4u) << "the effect went back to the pool after 1 s";
  EXPECT_EQ(pipe->coinsQue.size(), 2u) << "refilled";
  EXPECT_NEAR(pipe->ReturnFirstItem()->transform()->position().z, 0.0f, 1e-4f) << "the new front coin faces the knife";
}

TEST_F(CoinTest, OnlyTheFrontCoinShowsItsLabel) {
  BuildLine();
  PipeWrapperMovement* pipe = AddPipe(4);
  Tick();
  Tick();
  auto label = [](CoinWrapper* c) { return c->coinObjectList[4]->GetComponentInChildren<Platform::UI::TextMesh>(); };
  EXPECT_TRUE(label(pipe->ReturnFirstItem())->enabled());
  EXPECT_FALSE(label(pipe->coinsQue.back().get())->enabled()) << "inside the pipe";
  CoinWrapper* front = pipe->ReturnFirstItem();
  // DeleteItem takes the coin out of the queue without destroying it, so front can still be moved
  // and read.
  pipe->DeleteItem();
  front->transform()->SetPosition({0, 0, -1});
  Tick();
  EXPECT_TRUE(label(front)->enabled()) << "out of its pipe";
}

// The late update leaves a queued coin alone while its pipe stays put: a
// pipe turned since must still turn its coins back upright, to the bit.
TEST_F(CoinTest, AQueuedCoinStandsUprightAgainWhenItsPipeTurns) {
  // Builds a whole line on each call, so that both runs start alike. The pipe turns only after two
  // frames at rest, when its coins have already been placed once.
  auto turnedCoin = [&] {
    BuildLine();
    PipeWrapperMovement* pipe = AddPipe(2);
    Tick();
    Tick();
    pipe->RootObject()->transform()->SetEulerAngles({0, 30, 10});
    Tick();
    return pipe->coinsQue.back()->transform()->localRotation();
  };
  const Platform::Quaternion kept = turnedCoin();
  Platform::SpeedUp* upright = Platform::SpeedUp::Find("upright-coins");
  ASSERT_NE(upright, nullptr);
  upright->Set(false);
  NewEngine();
  const Platform::Quaternion plain = turnedCoin();
  // The switch outlives the engine, so it goes back on before the checks, and later tests find it
  // on whatever the outcome.
  upright->Set(true);
  EXPECT_NE(plain, Platform::Quaternion(1, 0, 0, 0)) << "the coin turns against its pipe";
  // Bytes are compared rather than values, so even 0 against -0 would count as a difference.
  EXPECT_EQ(std::memcmp(&kept, &plain, sizeof kept), 0);
}

// Only a selected coin takes damage. The parts of the one behind stay untriggered, its count stays
// 0 and all 4 effects remain in the pool.
TEST_F(CoinTest, AQueuedCoinIgnoresTouches) {
  BuildLine();
  PipeWrapperMovement* pipe = AddPipe(0);
  Tick();
  CoinWrapper* queued = pipe->coinsQue.back().get();
  ASSERT_FALSE(queued->isSelected);
  for (CoinPart* part : Parts(queued)) {
    part->DamageCoin();
    EXPECT_FALSE(part->IsTriggered());
  }
  EXPECT_EQ(queued->TriggerCount(), 0);
  EXPECT_EQ(PooledHits(), 4u) << "no effect";
}

// Unlike a normal coin, a superior one counts repeated cuts on the same part, so one part is
// enough here. The text shows half of the cuts left, rounded down: 18 gives 9, 17 and 16 give 8,
// 15 gives 7.
TEST_F(CoinTest, ASuperiorCoinNeedsSixCutsPerMaxLevelAndCountsDownEveryTwo) {
  BuildLine();
  PipeWrapperMovement* pipe = AddPipe(kSuperiorCoinLevel, CoinType::Superior);
  Tick();
  ASSERT_EQ(pipe->coinsQue.size(), 1u) << "a superior pipe holds one coin";
  CoinWrapper* coin = pipe->ReturnFirstItem();
  coin->SetUpSuperior(3);
  EXPECT_EQ(coin->MaxDamageCount(), 18);
  EXPECT_FLOAT_EQ(coin->CoinValue(), 0.0f);
  const std::vector<std::string> shown = {"9", "8", "8", "7"};
  EXPECT_EQ(coin->damageText->text, shown[0]);
  CoinPart* part = Parts(coin)[0];
  for (int cut = 1; cut <= 3; ++cut) {
    part->DamageCoin();
    EXPECT_EQ(coin->damageText->text, shown[cut]) << "after " << cut << " cuts";
  }
  // These 14 cuts bring the total to 17, one short of the 18 needed, so the coin must still be in
  // its queue.
  for (int cut = 4; cut < 18; ++cut) part->DamageCoin();
  EXPECT_FALSE(coin->IsDeath());
  EXPECT_EQ(pipe->coinsQue.size(), 1u);
  part->DamageCoin();
  EXPECT_TRUE(coin->IsDeath());
  Tick();
  EXPECT_TRUE(spawner_->addedPipes.empty()) << "the superior pipe goes with its coin";
  part->DamageCoin();
  EXPECT_TRUE(coin->IsDeath()) << "finished once; touching it again asks nothing more";
}

TEST_F(CoinTest, ASuperiorCoinOfMaxLevelZeroDropsOnItsFirstCut) {
  BuildLine();
  PipeWrapperMovement* pipe = AddPipe(kSuperiorCoinLevel, CoinType::Superior);
  CoinWrapper* coin = pipe->ReturnFirstItem();
  // Six times zero makes the needed count 0, so the first cut is already enough.
  coin->SetUpSuperior(0);
  Parts(coin)[0]->DamageCoin();
  EXPECT_TRUE(coin->IsDeath());
  EXPECT_TRUE(coin->rigidBody);
}

TEST_F(CoinTest, TheCollectorCountsNormalCoinsByLevelInOneBatch) {
  BuildLine();
  const struct {
    int level;
    CoinType type;
  } fallen[] = {{5, CoinType::Normal}, {0, CoinType::Normal}, {5, CoinType::Normal}, {kSuperiorCoinLevel, CoinType::Superior}};
  std::vector<CoinWrapper*> coins;
  for (const auto& f : fallen) {
    Platform::GameObject* go = Platform::Instantiate(Content::Templates::CoinTemplate());
    CoinWrapper* coin = go->GetComponent<CoinWrapper>();
    coin->OpenRelatedCoinType(f.level, f.type);
    coin->isDowned = true;
    coins.push_back(coin);
  }
  taker_->StartCoroutine(taker_->TakeDownRoutine());
  Platform::Collider* collider = nullptr;
  for (CoinWrapper* coin : coins) {
    collider = coin->GetComponent<Platform::Collider>();
    taker_->OnTriggerEnter(collider);
    taker_->OnTriggerEnter(collider);  // its other colliders enter too
    EXPECT_TRUE(coin->isTakeDown);
  }
  // A Ref reads as false once its object is destroyed, while the raw pointers in coins would
  // dangle after the run.
  std::vector<Platform::Ref<CoinWrapper>> refs(coins.begin(), coins.end());
  Run(1.9f);
  const std::vector<int> counts = taker_->Counts();
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[5], 2);
  EXPECT_EQ(counts[13], 0);
  for (const auto& coin : refs) EXPECT_FALSE(coin) << "carried off along the waypoints and destroyed";
  Run(0.5f);
  EXPECT_EQ(taker_->Counts(), std::vector<int>(14, 0)) << "reset 0.3 s after the hand-over";
}

TEST_F(CoinTest, LevelsPastTheTopShowAndPayAsTheTop) {
  BuildLine();
  Platform::GameObject* go = Platform::Instantiate(Content::Templates::CoinTemplate());
  CoinWrapper* coin = go->GetComponent<CoinWrapper>();
  coin->OpenRelatedCoinType(14, CoinType::Normal);
  EXPECT_FLOAT_EQ(coin->CoinValue(), Content::CoinLooks::kValueList[13]);
  EXPECT_TRUE(coin->coinObjectList[13]->activeSelf());
}

TEST(CoinValues, EachLevelPaysClearlyMoreThanTheThreeCoinsMergedIntoIt) {
  const auto& values = Content::CoinLooks::kValueList;
  // Three merged coins together pay 3 times the lower value, and 3.2 demands a margin on top:
  // after a value of 10 the next must exceed 32.
  for (size_t level = 1; level < values.size(); ++level)
    EXPECT_GT(values[level], 3.2f * values[level - 1]) << "level " << level;
}

TEST(CoinColumn, TheFirstColumnIsStrictlyRightOfMinusPointTwo) {
  const struct {
    float x;
    bool first;
  } cases[] = {{-0.2f, false}, {-0.19f, true}, {-0.1f, true}, {-0.3f, false}, {0.4f, true}};
  for (const auto& c : cases) EXPECT_EQ(IsInFirstColumn(c.x), c.first) << c.x;
  // The grid's second column stands exactly on the border.
  EXPECT_FALSE(IsInFirstColumn(Content::SlotPosition(3, 3).x));
  EXPECT_TRUE(IsInFirstColumn(Content::SlotPosition(2, 3).x));
}

}  // namespace
