/*
 * Checks the rules for currencies, purchases, unlocks and saves, and the catalogue and offline
 * clock they lean on. Most tests change the totals or the state directly, then ask the inventory
 * for a result, without waiting for frames. Requirements and purchases read the same totals, where
 * a currency never added counts as absent rather than as 0. The saved-state tests restart the
 * engine over the same files, and the last test loads definitions from JSON and follows the links
 * between them.
 */
#include "idle/inventory/idle_inventory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "idle/inventory/idle_catalogue.h"
#include "idle/inventory/offline_time.h"
#include "idle_fixture.h"
#include "platform/scenes/resource_store.h"
#include "platform/services/progress_stores.h"

namespace IdleTests {
namespace {

// Builds a requirement met once the total of the currency reaches the amount; equal is enough.
Requirement Needs(Currency* c, float amount) {
  Requirement r;
  r.requirementType = RequirementType::Currency;
  r.unlockAmount = {c, amount};
  return r;
}

class IdleInventoryTest : public IdleFixture {
 protected:
  // Starts a run with nothing in the scene but the inventory, so no building or player changes the
  // totals behind a test.
  void SetUp() override {
    Begin();
    End();
  }
  // A: some wood, B: some planks.
  void Hold(bool a, bool b) {
    // Clearing removes the entries themselves, so a currency not held is absent rather than 0.
    inventory->state.ClearAll();
    if (a) inventory->AddAmount(&wood, 1);
    if (b) inventory->AddAmount(&plank, 1);
  }
  // One requirement for 1 unit, so the group is true exactly when Hold() gave that currency.
  RequirementGroup Group(RequirementOperand op, Currency* c) { return {op, {Needs(c, 1)}}; }
};

// A group's operand joins it to the result so far, and the first operand also sets the start: true
// for And, false for Or. With only A held, [And A][Or B] runs true, true, true, while [Or A][And
// B] runs false, true, false.
TEST_F(IdleInventoryTest, GroupsFoldLeftToRightFromTheFirstOperand) {
  struct Case {
    bool a, b, andThenOr, orThenAnd;
  } cases[] = {
      // [And A][Or B] is A or B; [Or A][And B] is (false or A) and B.
      {false, false, false, false},
      {true, false, true, false},
      {false, true, true, false},
      {true, true, true, true},
  };
  const std::vector<RequirementGroup> andThenOr = {Group(RequirementOperand::And, &wood),
                                                   Group(RequirementOperand::Or, &plank)};
  const std::vector<RequirementGroup> orThenAnd = {Group(RequirementOperand::Or, &wood),
                                                   Group(RequirementOperand::And, &plank)};
  for (const Case& c : cases) {
    Hold(c.a, c.b);
    EXPECT_EQ(inventory->IsUnlocked(andThenOr), c.andThenOr) << "A=" << c.a << " B=" << c.b;
    EXPECT_EQ(inventory->IsUnlocked(orThenAnd), c.orThenAnd) << "A=" << c.a << " B=" << c.b;
  }
}

TEST_F(IdleInventoryTest, NoGroupsAndEmptyGroupsAreMet) {
  EXPECT_TRUE(inventory->IsUnlocked({}));
  EXPECT_TRUE(inventory->IsUnlocked({RequirementGroup{RequirementOperand::And, {}}}));
  // An empty group counts as met, so even a start of false becomes true.
  EXPECT_TRUE(inventory->IsUnlocked({RequirementGroup{RequirementOperand::Or, {}}}));
  // A currency requirement on a total never seen is not met, even for 0.
  EXPECT_FALSE(inventory->IsUnlocked({RequirementGroup{RequirementOperand::And, {Needs(&plank, 0)}}}));
}

TEST_F(IdleInventoryTest, TotalsNeverGoBelowZero) {
  inventory->AddAmount(&wood, 3);
  // Taking 5 from 3 reports false, but the total does not stay at 3: it is cut to 0.
  EXPECT_FALSE(inventory->RemoveAmount(&wood, 5));
  EXPECT_EQ(inventory->Total(&wood), 0);
  EXPECT_TRUE(inventory->AddAmount(&wood, 2));
  // Removal takes the absolute value.
  EXPECT_TRUE(inventory->RemoveAmount(&wood, -1));
  EXPECT_EQ(inventory->Total(&wood), 1);
}

TEST_F(IdleInventoryTest, PerksActOnTheRunningAmount) {
  Producer second;
  second.yield = {&wood, 1};
  Upgrade doubling;
  doubling.upgradePerks = {{UpgradeType::Producer, &second, nullptr, Operation::Multiply, 2}};
  // Written straight into the state, bypassing purchase and unlock checks, so just these two
  // producers and one upgrade enter the sum.
  inventory->state.unlockedProducers = {&lumberjack, &second};
  inventory->state.unlockedUpgrades = {&doubling};
  // (1 + 1) x 2: the perk of the second producer doubles the first's yield too.
  EXPECT_EQ(inventory->CalculatePerSecondAmount(&wood), 4);

  Upgrade bonus;
  bonus.upgradePerks = {{UpgradeType::Currency, nullptr, &wood, Operation::Add, 3}};
  // Comes after the doubling, so the result is 2 x 2 + 3 = 7. Adding before doubling would give
  // 10, so the order of upgrades matters.
  inventory->state.unlockedUpgrades.push_back(&bonus);
  EXPECT_EQ(inventory->CalculatePerSecondAmount(&wood), 7);
  // No producer yields planks, and the bonus aimed at wood does not spill over to them.
  EXPECT_EQ(inventory->CalculatePerSecondAmount(&plank), 0);
  // Credits the computed amount once, taking the total from 0 to 7.
  inventory->Tick(&wood);
  EXPECT_EQ(inventory->Total(&wood), 7);
}

TEST_F(IdleInventoryTest, AProducerCostingTwoPointNineCostsTwo) {
  Producer mill;
  mill.cost = {&wood, 2.9f};
  refs.availableProducers.push_back(&mill);
  // Handed over again so that the inventory's definitions include the mill.
  inventory->itemRefs = refs;
  // The fraction is dropped, not rounded: 2.9 becomes 2, and that is the price charged below.
  EXPECT_EQ(inventory->ProducerCost(&mill).amount, 2);

  inventory->AddAmount(&wood, 1.9f);
  EXPECT_FALSE(inventory->CanBuy(&mill));
  inventory->BuyProducer(&mill);
  // Compared exactly, because a refused purchase must leave the total untouched.
  EXPECT_EQ(inventory->Total(&wood), 1.9f) << "refused: 2 is more than 1.9";

  inventory->AddAmount(&wood, 0.1f);
  // A total equal to the price is enough.
  EXPECT_TRUE(inventory->CanBuy(&mill));
  inventory->BuyProducer(&mill);
  EXPECT_FLOAT_EQ(inventory->Total(&wood), 0);
  EXPECT_NE(std::find(inventory->state.unlockedProducers.begin(), inventory->state.unlockedProducers.end(), &mill),
            inventory->state.unlockedProducers.end());
}

TEST_F(IdleInventoryTest, ACurrencyNeverSeenCannotPay) {
  Producer free;
  // Even a price of 0 needs an entry for its currency in the totals, and planks have none in this
  // run.
  free.cost = {&plank, 0};
  inventory->BuyProducer(&free);
  const auto& bought = inventory->state.unlockedProducers;
  EXPECT_EQ(std::find(bought.begin(), bought.end(), &free), bought.end());
}

TEST_F(IdleInventoryTest, TheUnlockCheckAnnouncesEachItemOnceAndKeepsIt) {
  Producer mill;
  mill.name = "Mill";
  mill.requirementGroups = {{RequirementOperand::And, {Needs(&wood, 3)}}};
  refs.availableProducers.push_back(&mill);
  inventory->itemRefs = refs;
  int announced = 0;
  // Counts the mill alone, so announcements for other producers would not disturb the result.
  inventory->events.onUnlockProducer.Subscribe([&](Producer* p) { announced += p == &mill; });
  inventory->AddAmount(&wood, 3);
  inventory->UpdateUnlocks();
  inventory->RemoveAmount(&wood, 3);
  // Wood is back at 0, so the requirement no longer holds. This second check must neither announce
  // the mill again nor take its unlock away.
  inventory->UpdateUnlocks();
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(mill.isUnlocked) << "once set, it stays";
}

TEST(OfflineTime, RoundTripsAndRefusesWhatIsNotADate) {
  const Platform::DateTime t{std::chrono::seconds(1893456000)};
  const auto back = TovmarGame::IdleSystem::OfflineTime::FromBinaryText(
      TovmarGame::IdleSystem::OfflineTime::ToBinaryText(t));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, t);
  // The whole text must be one integer that fits: refused are empty text, a trailing letter, a
  // lone sign, an exponent and a number too long for 64 bits.
  for (const char* bad : {"", "12x", "-", "1e9", "99999999999999999999"})
    EXPECT_FALSE(TovmarGame::IdleSystem::OfflineTime::FromBinaryText(bad).has_value()) << bad;
  // The start is 5 s later than the end, which gives 0 and not -5.
  EXPECT_EQ(TovmarGame::IdleSystem::OfflineTime::WholeSecondsBetween(t + std::chrono::seconds(5), t), 0);
}

// Has no SetUp() of its own, because these tests pick the clock for each Begin() themselves.
class IdleSavedStateTest : public IdleFixture {};

TEST_F(IdleSavedStateTest, ARestartCreditsTheWholeSecondsSinceTheLastSave) {
  Begin();
  End();
  inventory->AddAmount(&wood, 4);
  inventory->UpdateUnlocks();
  Quit();

  Begin(125.7);
  End();
  // The save was made one frame after the first clock's start, so about 125.68 s have passed, and
  // the fraction is dropped.
  EXPECT_EQ(inventory->state.offlineSeconds, 125);
  EXPECT_EQ(inventory->Total(&wood), 4);
  ASSERT_EQ(inventory->state.unlockedProducers.size(), 1u);
  // Saves hold names. Loading turns each back into the catalogue's own object, so comparing
  // pointers works after a restart.
  EXPECT_EQ(inventory->state.unlockedProducers[0], &lumberjack);

  // A clock set back earns nothing.
  Quit();
  Begin(-50);
  End();
  EXPECT_EQ(inventory->state.offlineSeconds, 0);
}

TEST_F(IdleSavedStateTest, AnUnreadableOrOutdatedSaveStartsWhatItCan) {
  Begin();
  End();
  // Written under the inventory's own key and file, so LoadState() meets it in place of a proper
  // save.
  Platform::Services::Saves().Save(IdleInventory::DataKey, "{not json", inventory->saveFile);
  EXPECT_FALSE(inventory->LoadState());
  EXPECT_TRUE(inventory->state.currencyTotals.empty());

  // A currency the catalogue no longer has is dropped; the rest is kept.
  Platform::Services::Saves().Save(
      IdleInventory::DataKey,
      R"({"currencyTotals":[{"currency":"Gold","amount":9},{"currency":"Wood","amount":2}],"unlockedProducers":["Gone"]})",
      inventory->saveFile);
  // Unknown names do not fail the load: Gold and the producer Gone are left out, and Wood keeps
  // its 2.
  EXPECT_TRUE(inventory->LoadState());
  EXPECT_EQ(inventory->Total(&wood), 2);
  EXPECT_EQ(inventory->state.currencyTotals.size(), 1u);
  EXPECT_TRUE(inventory->state.unlockedProducers.empty());
}

TEST_F(IdleSavedStateTest, DeletingSavedFilesClearsTheStateAndTheFiles) {
  Begin();
  End();
  inventory->AddAmount(&wood, 2);
  inventory->SaveState();
  // Puts something into the place slot file, so that the check below shows this second file being
  // deleted along with the inventory's own.
  Platform::Services::Saves().Save("slot", "{}", IdleInventory::PlaceSlotFile);
  EXPECT_TRUE(inventory->DeleteSavedFiles());
  EXPECT_TRUE(inventory->state.currencyTotals.empty());
  EXPECT_FALSE(Platform::Services::Saves().FileExists(inventory->saveFile));
  EXPECT_FALSE(Platform::Services::Saves().FileExists(IdleInventory::PlaceSlotFile));
}

TEST(IdleCatalogue, ReadsDefinitionsAndRefusesDanglingNames) {
  Platform::Engine engine;
  auto& store = Platform::ResourceStore::Current();
  // Registered before the definitions are read, because a currency's resourceItem is looked up in
  // the store by name.
  store.RegisterTemplate("Log", {"Log", [](Platform::GameObject&) {}});
  // Hut requires the upgrade Axe, and Axe's perk targets Hut. With links in both directions, names
  // cannot all be resolved in one pass from top to bottom.
  const nlohmann::json good = nlohmann::json::parse(R"({
    "currencies": [{"name": "Wood", "resourceItem": "Log", "color": [1, 0, 0]}],
    "storages": [{"name": "Pile", "maxStackAmount": 4}],
    "producers": [{"name": "Hut", "yield": {"currency": "Wood", "amount": 1}, "storage": "Pile",
                   "requirementGroups": [{"groupOperand": "Or", "requirements": [
                     {"requirementType": "Upgrade", "unlockUpgrade": "Axe"}]}]}],
    "upgrades": [{"name": "Axe", "upgradePerks": [{"targetProducer": "Hut", "operation": "Multiply", "amount": 2}]}]
  })");
  auto asset = IdleCatalogue::FromJson(good);
  const auto& refs = static_cast<IdleCatalogue&>(*asset).refs();
  Producer* hut = refs.FindProducer("Hut");
  ASSERT_NE(hut, nullptr);
  EXPECT_EQ(hut->storage->maxStackAmount, 4);
  EXPECT_EQ(hut->yield.currency->resourceItem, store.FindTemplate("Log"));
  EXPECT_EQ(hut->requirementGroups[0].groupOperand, RequirementOperand::Or);
  EXPECT_EQ(hut->requirementGroups[0].requirements[0].unlockUpgrade, refs.FindUpgrade("Axe"));
  EXPECT_EQ(refs.FindUpgrade("Axe")->upgradePerks[0].targetProducer, hut);
  EXPECT_EQ(refs.FindCurrency("Wood")->sprite.color, Platform::Color(1, 0, 0));

  // In turn: an unknown storage, an unknown template, a repeated name, an unknown operand and a
  // fractional stack limit. All surface as the JSON library's exception type, so a caller can
  // catch bad definitions and malformed text in one place.
  for (const char* bad : {R"({"producers": [{"name": "Hut", "storage": "Nowhere"}]})",
                          R"({"currencies": [{"name": "Wood", "resourceItem": "NoTemplate"}]})",
                          R"({"currencies": [{"name": "Wood"}, {"name": "Wood"}]})",
                          R"({"producers": [{"name": "Hut", "requirementGroups": [{"groupOperand": "Xor"}]}]})",
                          R"({"storages": [{"name": "Pile", "maxStackAmount": 2.5}]})"})
    EXPECT_THROW(IdleCatalogue::FromJson(nlohmann::json::parse(bad)), nlohmann::json::exception) << bad;
}

}  // namespace
}  // namespace IdleTests
