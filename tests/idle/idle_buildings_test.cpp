/*
 * Plays short runs of the idle game and checks where items end up and how many there are. Objects
 * are placed between Begin() and End(), then Run() advances frames so that timed work and trigger
 * contacts can happen. Quit() followed by another Begin() acts as a restart over the same saved
 * data, after which the test builds its objects again under the same ids.
 */
#include <gtest/gtest.h>

#include "idle/buildings/crafter_building.h"
#include "idle/buildings/producer_building.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "idle_fixture.h"

namespace IdleTests {
namespace {

class IdleBuildingsTest : public IdleFixture {
 protected:
  // The lumberjack with its pile, both with save ids.
  ProducerBuilding* MakeLumberjack(const Vector3& at = {10, 0, 0}) {
    // The fixed id lets a rebuilt pile find what the previous run saved. The pointer is replaced
    // on each call, as a restart takes the earlier engine and its objects with it.
    pileStorage = MakeStorage<OutputStorage>("hut.pile", &pile, at);
    auto* hut = scene_->CreateGameObject("Hut")->AddComponent<ProducerBuilding>();
    hut->producer = &lumberjack;
    hut->outputStorage = pileStorage;
    return hut;
  }
  OutputStorage* pileStorage = nullptr;
};

TEST_F(IdleBuildingsTest, AStorageLaysItsPileOutInRowsThenLayers) {
  Begin();
  auto* storage = MakeStorage<OutputStorage>("", &pile, {1, 0, 2});
  storage->storageDimension = {3, 2};
  storage->storageOffsetMultiplier = {0.5f, 0.25f};
  End();
  // Seven items fill one layer of 3 x 2 and start another. Index i goes to column i % 3, row i / 3
  // % 2 and layer i / 6, so index 6 is back at the corner, one layer up at 0.25.
  storage->AddItems(woodItem, 7);
  Run(0.5f);
  auto at = [&](int i) { return storage->GetItemByIndex(i)->transform()->position() - Vector3(1, 0, 2); };
  // (column x spacing, layer x height, row): rows are one unit apart whatever the spacing.
  const Vector3 expected[] = {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0.5f, 0, 1}, {1, 0, 1}, {0, 0.25f, 0}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(at(i).x, expected[i].x, 1e-3) << i;
    EXPECT_NEAR(at(i).y, expected[i].y, 1e-3) << i;
    EXPECT_NEAR(at(i).z, expected[i].z, 1e-3) << i;
  }
  EXPECT_EQ(storage->GetItemByIndex(7), nullptr);
}

TEST_F(IdleBuildingsTest, AProducerMakesItsYieldEveryCycleAndStopsWhenFull) {
  pile.maxStackAmount = 3;
  Begin();
  auto* hut = MakeLumberjack();
  End();
  // At 2 s a cycle, items come at about 2 s and 4 s. The extra 0.1 s keeps frame rounding from
  // losing the second.
  Run(4.1f);
  EXPECT_EQ(pileStorage->ItemsCount(), 2);
  // Ten more seconds are time for five items, but the pile has room for one.
  Run(10);
  EXPECT_EQ(pileStorage->ItemsCount(), 3);
  EXPECT_TRUE(pileStorage->IsFull());
  EXPECT_EQ(hut->miningTimer(), 0) << "a full pile stops the cycle";
}

TEST_F(IdleBuildingsTest, OfflineSecondsComeBackAsItemsCappedByThePile) {
  // perTime 2 and 125 s: 62.5 items, counting 0 to 62 while below it: 63.
  Begin();
  MakeLumberjack();
  End();
  Quit();  // saved a frame after the clock's start
  Begin(125.5);
  MakeLumberjack();
  End();
  // Long enough for the offline items to arrive, yet shorter than the 2 s cycle, so no freshly
  // made item is counted.
  Run(1.1f);
  EXPECT_EQ(pileStorage->ItemsCount(), 63);

  // The pile holds 63 when its limit drops to 20, and an hour away would earn far more. The count
  // must come back at the limit.
  pile.maxStackAmount = 20;
  Quit();
  Begin(125.5 + 3600);
  MakeLumberjack();
  End();
  Run(1.1f);
  EXPECT_EQ(pileStorage->ItemsCount(), 20);
}

TEST_F(IdleBuildingsTest, StorageContentsComeBackWithTheOfflineProduction) {
  Begin();
  MakeLumberjack();
  End();
  pileStorage->AddItems(woodItem, 3);
  Quit();

  // A restart within the same second keeps the pile as it was.
  Begin(0.5);
  MakeLumberjack();
  End();
  EXPECT_EQ(pileStorage->ItemsCount(), 3);
  Run(1.1f);
  EXPECT_EQ(pileStorage->ItemsCount(), 3);
  Quit();

  // Ten whole seconds after that run quit (at about 1.6 s), at two seconds
  // an item: five more.
  Begin(12);
  MakeLumberjack();
  End();
  // Saved contents are back after the first frame; the offline items follow during the next run.
  EXPECT_EQ(pileStorage->ItemsCount(), 3);
  Run(1.1f);
  // 10 s at 2 s an item is exactly 5, so counting from 0 while below it adds five and no extra
  // one, unlike the 62.5 in the test above.
  EXPECT_EQ(pileStorage->ItemsCount(), 8);
  EXPECT_EQ(pileStorage->data.currency, &wood);
}

TEST_F(IdleBuildingsTest, ACrafterWorksOnlyWhileEveryInputHoldsAnItem) {
  Producer sawmill;
  sawmill.yield = {&plank, 1};
  sawmill.perTime = 1;
  Begin();
  auto* logs = MakeStorage<InputStorage>("", &pile);
  logs->consumingCurrency = &wood;
  auto* boards = MakeStorage<InputStorage>("", &pile);
  boards->consumingCurrency = &plank;
  auto* out = MakeStorage<OutputStorage>("", &pile);
  auto* mill = scene_->CreateGameObject("Mill")->AddComponent<CrafterBuilding>();
  mill->producer = &sawmill;
  mill->outputStorage = out;
  mill->inputStorages = {logs, boards};
  End();

  logs->AddItems(woodItem, 3);
  // Time for two cycles at 1 s each, so a count of 0 means the mill stood still and was not merely
  // slow.
  Run(2.5f);
  EXPECT_EQ(out->ItemsCount(), 0) << "one input is empty";
  EXPECT_EQ(logs->ItemsCount(), 3);

  boards->AddItems(plankItem, 1);
  // Again time for two cycles, but the single plank is used up by the first.
  Run(2.5f);
  EXPECT_EQ(out->ItemsCount(), 1) << "one item made, one of each input spent";
  EXPECT_EQ(logs->ItemsCount(), 2);
  EXPECT_EQ(boards->ItemsCount(), 0);
}

TEST_F(IdleBuildingsTest, PilesTradeWithThePlayerOneItemAtATime) {
  pile.maxStackAmount = 2;
  Begin();
  auto* source = MakeStorage<OutputStorage>("", &pile, {5, 0, 0});
  auto* sink = MakeStorage<InputStorage>("", &pile, {-5, 0, 0});
  sink->consumingCurrency = &wood;
  IdlePlayer* player = MakePlayer({0, 0, 0});
  End();
  source->AddItems(woodItem, 2);

  // Moving the player brings its trigger into that of the pile, and items change hands while the
  // two overlap.
  MoveTo(player, {5, 0, 0});
  Run(1);
  EXPECT_EQ(source->ItemsCount(), 0);
  EXPECT_EQ(player->storage->ItemsCount(), 2);
  EXPECT_EQ(inventory->Total(&wood), 2) << "the totals count what is carried";

  // Three carried, room for two: the third comes back to the player.
  player->storage->AddItems(woodItem, 1);
  // The carried pile and the totals are kept apart, so an item put straight into the backpack
  // needs its amount added by hand.
  inventory->AddAmount(&wood, 1);
  MoveTo(player, {-5, 0, 0});
  Run(1);
  EXPECT_EQ(sink->ItemsCount(), 2);
  EXPECT_EQ(player->storage->ItemsCount(), 1);
  // Three held minus the two that the sink kept; the returned item is not charged.
  EXPECT_EQ(inventory->Total(&wood), 1);
}

TEST_F(IdleBuildingsTest, TheCarriedPileIsRebuiltFromTheTotalsOnce) {
  Begin();
  MakePlayer({0, 0, 0});
  End();
  // Raises the total alone and leaves the carried pile as it is. The 4 items after the restart
  // must therefore be built from the saved total, and restoring twice would show 8.
  inventory->AddAmount(&wood, 4);
  Quit();
  // After offline time the start step restores again: the pile still
  // matches the totals.
  Begin(300);
  IdlePlayer* player = MakePlayer({0, 0, 0});
  End();
  Run(0.2f);
  EXPECT_EQ(player->storage->ItemsCount(), 4);
  EXPECT_EQ(inventory->Total(&wood), 4);
}

TEST_F(IdleBuildingsTest, AnItemPickedUpJoinsThePileAndIsNoLongerPickable) {
  Begin();
  IdlePlayer* player = MakePlayer({0, 0, 0});
  GameObject* lying = scene_->Instantiate(woodItem, {3, 0, 0}, Platform::IdentityRotation());
  auto* item = lying->GetComponent<ResourceItem>();
  item->isInOutside = true;
  End();
  MoveTo(player, {3, 0, 0});
  Run(0.5f);
  EXPECT_FALSE(item->isInOutside);
  EXPECT_EQ(player->storage->ItemsCount(), 1);
  EXPECT_EQ(inventory->Total(&wood), 1);
  // Stepping away and back makes a new contact at the same spot, where an item still marked as
  // outside could be counted again.
  MoveTo(player, {0, 0, 0});
  Run(0.2f);
  MoveTo(player, {3, 0, 0});
  Run(0.2f);
  EXPECT_EQ(player->storage->ItemsCount(), 1) << "picked up once";
}

}  // namespace
}  // namespace IdleTests
