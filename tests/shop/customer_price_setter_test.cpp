#include "shop/customer_price_setter.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>

#include "cutting/rope_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/services/data_directory.h"
#include "platform/services/progress_stores.h"
#include "platform/services/temp_data_dir.h"

namespace Game::Scripts::Play {
namespace {

class CustomerPriceSetterTest : public ::testing::Test {
 protected:
  // A run of the game on the same device: the stores survive it.
  void NewRun() {
    engine_.reset();
    engine_ = std::make_unique<Platform::Engine>();
    engine_->Module<Platform::ProgressStores>().Open(Platform::DataDirectory::At(dir_.path()));
    auto* go = engine_->activeScene()->CreateGameObject("Level");
    rope_ = go->AddComponent<RopeController>();
    setter_ = go->AddComponent<CustomerPriceSetter>();
    setter_->ropeController = rope_;
  }
  void SetUp() override { NewRun(); }
  void TearDown() override { engine_.reset(); }
  // Past the four introductory customers.
  void SkipIntroduction() {
    for (int i = 0; i < CustomerPriceSetter::kIntroductoryCustomers; ++i) setter_->OnMaxCoinChange(false);
  }

  Platform::Testing::TempDataDir dir_;
  std::unique_ptr<Platform::Engine> engine_;
  RopeController* rope_ = nullptr;
  CustomerPriceSetter* setter_ = nullptr;
};

TEST_F(CustomerPriceSetterTest, TheFirstFourCustomersEverAskOneDollarAndTheCountSurvivesARestart) {
  rope_->lastTotalAmount = 5000;
  using Priced = std::pair<int64_t, int64_t>;
  EXPECT_EQ(setter_->OnMaxCoinChange(false), Priced(1, 30));
  EXPECT_EQ(setter_->OnMaxCoinChange(true), Priced(1, 90));
  NewRun();
  rope_->lastTotalAmount = 5000;
  EXPECT_EQ(setter_->CustomerCount(), 2);
  EXPECT_EQ(setter_->OnMaxCoinChange(false).first, 1);
  EXPECT_EQ(setter_->OnMaxCoinChange(false).first, 1);
  // The fifth is priced from the rope: 10,000 or 15,000 cents, plus a dollar.
  const int64_t fifth = setter_->OnMaxCoinChange(false).first;
  EXPECT_TRUE(fifth == 101 || fifth == 151) << fifth;
  EXPECT_EQ(Platform::Services::Saves().Load<int>("customerCount", 0), 5);
}

struct PriceCase {
  float ropeEarned;
  std::set<int64_t> prices;
};

class CustomerPriceTable : public CustomerPriceSetterTest, public ::testing::WithParamInterface<PriceCase> {};

// Every price a rope's earnings can give (2 or 3 times them in cents, at
// least 100 or 200, rounded up past the whole dollar except for 100), and
// rewards of 0.3 to 0.6 times the cents, three times that for a VIP only.
TEST_P(CustomerPriceTable, PricesAndRewardsFollowTheRope) {
  SkipIntroduction();
  rope_->lastTotalAmount = GetParam().ropeEarned;
  std::set<int64_t> seen;
  for (int i = 0; i < 400; ++i) {
    const bool vip = i % 2 == 1;
    const auto [price, reward] = setter_->OnMaxCoinChange(vip);
    seen.insert(price);
    EXPECT_EQ(price * 100, setter_->coinPrice);
    EXPECT_GE(reward, static_cast<int64_t>(setter_->coinPrice * 0.3) * (vip ? 3 : 1) - 3);
    EXPECT_LE(reward, static_cast<int64_t>(setter_->coinPrice * 0.6) * (vip ? 3 : 1));
  }
  EXPECT_EQ(seen, GetParam().prices);
}

INSTANTIATE_TEST_SUITE_P(Ropes, CustomerPriceTable,
                         ::testing::Values(PriceCase{0, {1, 3}},        // 100 stays, 200 gains a dollar
                                           PriceCase{40, {1, 2, 3}},    // 80 or 120 cents
                                           PriceCase{150, {4, 5}},      // 300 gains a dollar, 450 rounds up
                                           PriceCase{250, {6, 8}},      // 500 and 750 cents
                                           PriceCase{49.9f, {1, 2, 3}}  // the integer part of the earnings
                                           ));

TEST_F(CustomerPriceSetterTest, ALateRopesBillionsGiveAPositivePriceInsteadOfWrappingRound) {
  SkipIntroduction();
  rope_->lastTotalAmount = 1.05e10f;  // 150 of the top coin
  const auto [price, reward] = setter_->OnMaxCoinChange(true);
  EXPECT_GT(price, 200000000);
  EXPECT_GT(reward, 0);
  rope_->lastTotalAmount = std::numeric_limits<float>::infinity();
  EXPECT_GT(setter_->OnMaxCoinChange(false).first, 0);
}

TEST_F(CustomerPriceSetterTest, WithoutARopeTheFloorPricesApply) {
  SkipIntroduction();
  setter_->ropeController = nullptr;
  const int64_t price = setter_->OnMaxCoinChange(false).first;
  EXPECT_TRUE(price == 1 || price == 3) << price;
}

}  // namespace
}  // namespace Game::Scripts::Play
