/*
 * Checks how a claimed offer is announced and counted. ThrowRelatedEvent() first calls the
 * listeners of a static event and then raises a preference counter whose key is the name of the
 * offer's type. The tests read that counter back directly, so a renamed type shows up as a lost
 * count.
 */
#include "remote/monetization_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/services/progress_stores.h"

namespace {

using namespace TovmarGame::Managers;

class MonetizationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_.SetActiveScene(engine_.CreateScene("Game")); }
  // The event is static, and its listeners hold references to variables of the test that
  // subscribed them.
  void TearDown() override { MonetizationManager::OnMonetizationEvent.Clear(); }
  Platform::Engine engine_;
};

// The names are preference keys: they must stay the members' own.
TEST(MonetizationTypeNameTest, MembersByNameOthersByDigits) {
  const std::vector<std::pair<MonetizationType, std::string>> cases = {
      {MonetizationType::AutoTap, "AutoTap"},   {MonetizationType::DoubleIncome, "DoubleIncome"},
      {MonetizationType::CoinOffer, "CoinOffer"}, {MonetizationType::KnifeSpeed, "KnifeSpeed"},
      {MonetizationType::Lottery, "Lottery"},   {MonetizationType::DoubleKnife, "DoubleKnife"},
      {MonetizationType::OfflineIncome, "OfflineIncome"}, {MonetizationType::Slot, "Slot"},
      {static_cast<MonetizationType>(kMonetizationTypeCount), "8"}, {static_cast<MonetizationType>(-1), "-1"}};
  for (const auto& [type, name] : cases) EXPECT_EQ(MonetizationTypeName(type), name);
}

TEST_F(MonetizationManagerTest, ClaimsCountPerKindWithOrWithoutListeners) {
  MonetizationManager* manager = MonetizationManager::Instance();
  manager->ThrowRelatedEvent(MonetizationType::Lottery);
  // The fallback -1 tells a missing key from a stored 0.
  EXPECT_EQ(Platform::Services::Preferences().GetInt("Lottery", -1), 1);
  manager->ThrowRelatedEvent(MonetizationType::Lottery);
  manager->ThrowRelatedEvent(MonetizationType::Slot);
  EXPECT_EQ(Platform::Services::Preferences().GetInt("Lottery", -1), 2);
  EXPECT_EQ(Platform::Services::Preferences().GetInt("Slot", -1), 1);
  // A counter comes into being with its first claim; claims of other kinds do not create it.
  EXPECT_FALSE(Platform::Services::Preferences().HasKey("DoubleIncome"));
}

TEST_F(MonetizationManagerTest, ListenersRunInSubscriptionOrderBeforeTheCount) {
  std::vector<std::pair<char, int>> calls;
  auto listener = [&calls](char name) {
    return [&calls, name](MonetizationType type) {
      calls.push_back({name, Platform::Services::Preferences().GetInt("KnifeSpeed", 0)});
      EXPECT_EQ(type, MonetizationType::KnifeSpeed);
    };
  };
  MonetizationManager::OnMonetizationEvent.Subscribe(listener('a'));
  MonetizationManager::OnMonetizationEvent.Subscribe(listener('b'));
  MonetizationManager::OnMonetizationEvent.Subscribe(listener('a'));
  MonetizationManager::Instance()->ThrowRelatedEvent(MonetizationType::KnifeSpeed);
  // Each listener still reads 0, so the count is raised after the last of them. Subscribing 'a'
  // twice gives two calls, as equal listeners are not merged.
  const std::vector<std::pair<char, int>> expected = {{'a', 0}, {'b', 0}, {'a', 0}};
  EXPECT_EQ(calls, expected);
}

TEST_F(MonetizationManagerTest, ACounterAtTheTopStaysThere) {
  // The largest 32-bit int; adding one would overflow, so the count must stop here.
  Platform::Services::Preferences().SetInt("AutoTap", 2147483647);
  MonetizationManager::Instance()->ThrowRelatedEvent(MonetizationType::AutoTap);
  EXPECT_EQ(Platform::Services::Preferences().GetInt("AutoTap", 0), 2147483647);
}

}  // namespace
