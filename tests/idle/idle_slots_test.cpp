/*
 * Walks a player into a build slot and checks how the slot unlocks, takes its price item by item
 * and turns into a working building, also across a restart. A test calls Begin, then MakeSlot,
 * then PlayerWithWood, which ends the build; from there it moves the player in and out of the
 * slot's trigger and lets time pass. Wood is held in two places, the player's storage and the
 * inventory totals: a total alone can unlock the slot, while payment needs carried items.
 */
#include <gtest/gtest.h>

#include "idle/buildings/construction_building.h"
#include "idle/buildings/producer_building.h"
#include "idle/slots/place_slot.h"
#include "idle/storages/output_storage.h"
#include "idle_fixture.h"
#include "platform/core/engine.h"

namespace IdleTests {
namespace {

class IdleSlotTest : public IdleFixture {
 protected:
  // The mill costs 3 wood but unlocks at 1, so a slot can be open and still unpaid.
  IdleSlotTest() {
    mill.name = "Mill";
    mill.cost = {&wood, 3};
    mill.yield = {&plank, 1};
    mill.storage = &pile;
    mill.prefab = &millTemplate;
    Requirement carriesWood;
    carriesWood.unlockAmount = {&wood, 1};
    mill.requirementGroups = {{RequirementOperand::And, {carriesWood}}};
    refs.availableProducers.push_back(&mill);
  }

  // Must run while the scene build is open, so before PlayerWithWood, which calls End. The slot
  // stands 6 units from the player's start, outside its trigger, so nothing is paid until a test
  // moves the player.
  PlaceSlot* MakeSlot() {
    GameObject* root = scene_->CreateGameObject("slot.mill");
    root->transform()->SetPosition({0, 0, 6});
    AddTrigger(root, 1);
    GameObject* container = scene_->CreateGameObject("Container", root->transform());
    GameObject* site = scene_->CreateGameObject("Site", container->transform());
    auto* slot = root->AddComponent<PlaceSlot>();
    slot->uniqueId = "slot.mill";
    slot->container = container;
    slot->constructionBuilding = site->AddComponent<ConstructionBuilding>();
    slot->data.producer = &mill;
    return slot;
  }
  // Carries `n` wood (the totals follow the pile).
  IdlePlayer* PlayerWithWood(int n) {
    IdlePlayer* player = MakePlayer({0, 0, 0});
    End();
    player->storage->AddItems(woodItem, n);
    inventory->AddAmount(&wood, static_cast<float>(n));
    return player;
  }
  int Paid(const PlaceSlot* slot) const { return static_cast<int>(slot->data.paidAmount); }

  Producer mill;
  Platform::Template millTemplate{"Mill", [this](GameObject& root) {
    root.AddComponent<ProducerBuilding>()->producer = &mill;
  }};
};

TEST_F(IdleSlotTest, ASlotTakesItsPriceOneItemATickThenShowsTheBuilding) {
  Begin();
  PlaceSlot* slot = MakeSlot();
  IdlePlayer* player = PlayerWithWood(5);
  EXPECT_EQ(slot->State(), PlaceSlotState::Invisible);
  EXPECT_FALSE(slot->container->activeSelf());
  Run(1.1f);  // the unlock check: wood is carried
  ASSERT_EQ(slot->State(), PlaceSlotState::Unlocked);
  ASSERT_NE(slot->building(), nullptr);
  EXPECT_FALSE(slot->building()->activeSelf());

  MoveTo(player, {0, 0, 6});
  // A short lead lets the player's arrival register, so each later wait of tickTimer covers one
  // payment.
  Run(0.05f);
  Run(slot->tickTimer);
  EXPECT_EQ(Paid(slot), 1);
  Run(slot->tickTimer);
  EXPECT_EQ(Paid(slot), 2);
  Run(slot->tickTimer);
  EXPECT_EQ(Paid(slot), 3);
  EXPECT_EQ(slot->State(), PlaceSlotState::Producing);
  EXPECT_TRUE(slot->building()->activeSelf());
  EXPECT_TRUE(slot->building()->GetComponent<ProducerBuilding>()->isRecentlyActivate);
  Run(1);
  EXPECT_EQ(player->storage->ItemsCount(), 2) << "no more than the price";
  EXPECT_EQ(inventory->Total(&wood), 2);
}

TEST_F(IdleSlotTest, NothingIsPaidWithoutItemsAndLeavingKeepsWhatWasPaid) {
  Begin();
  PlaceSlot* slot = MakeSlot();
  IdlePlayer* player = PlayerWithWood(0);
  inventory->AddAmount(&wood, 1);  // unlocks the slot without carrying anything
  Run(1.1f);
  ASSERT_EQ(slot->State(), PlaceSlotState::Unlocked);
  MoveTo(player, {0, 0, 6});
  Run(0.5f);
  EXPECT_FALSE(slot->paying());
  EXPECT_EQ(Paid(slot), 0);

  MoveTo(player, {0, 0, 0});
  Run(0.1f);
  player->storage->AddItems(woodItem, 2);
  MoveTo(player, {0, 0, 6});
  // One and a half ticks: long enough for the first payment, too short for the second.
  Run(0.05f + slot->tickTimer * 1.5f);
  MoveTo(player, {0, 0, 0});
  Run(0.5f);
  EXPECT_EQ(Paid(slot), 1) << "left after one item";
  Quit();

  // The paid amount survives a restart, and paying resumes from it.
  Begin();
  slot = MakeSlot();
  // One wood is already paid, so the 2 carried here complete the price of 3.
  player = PlayerWithWood(2);
  Run(0.1f);
  EXPECT_EQ(slot->State(), PlaceSlotState::Unlocked);
  EXPECT_EQ(Paid(slot), 1);
  MoveTo(player, {0, 0, 6});
  Run(1);
  EXPECT_EQ(slot->State(), PlaceSlotState::Producing);
}

}  // namespace
}  // namespace IdleTests
