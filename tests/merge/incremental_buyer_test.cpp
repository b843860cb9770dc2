/*
 * Checks the upgrade buttons of the merge game, from the price formula up to saved purchases. A
 * purchase, paid or earned by an advertisement, raises the event of its type, stores the new count
 * under the type's name plus "unit", moves to the next price and reports itself. After a restart a
 * buyer stays closed for about 0.1 s, then the speed and expansion events are raised again once
 * per stored purchase. A scene needs Begin, MakeUpgrade, End and Run in that order, and a second
 * Begin acts as the restart.
 */
#include "merge/incremental_buyer.h"

#include <gtest/gtest.h>

#include "merge/condition_expand_platform.h"
#include "merge/condition_speed.h"
#include "merge/incremental_price.h"
#include "merge/incremental_ui.h"
#include "merge_fixture.h"
#include "platform/services/progress_stores.h"

namespace MergeTests {
namespace {

using namespace Game::Scripts::Play;
using Platform::GameObject;

TEST(IncrementalPriceTest, FollowsTheTunedFormulaInSinglePrecision) {
  const int expected[] = {10, 20, 30, 41, 53, 64, 76, 88};
  // A straight line from 10 in steps of 10 would reach 80 at step 7; the ratio of 0.3 bends it up
  // to 88. The first difference shows at step 3, with 41 instead of 40.
  for (int s = 0; s < 8; ++s) EXPECT_EQ(IncrementalPrice(s, 10, 10, 0.3f), expected[s]) << "step " << s;

  struct Case {
    int step, base;
    float increase, ratio;
    int price;
  };
  // With ratio 0 the price is a straight line, which makes the truncated increase visible: 25 + 3
  // * 2 = 31 and 5 + 2 * -1 = 3.
  const Case cases[] = {
      {0, 25, 2.9f, 1.5f, 25},      // the first purchase costs the base
      {3, 25, 2.9f, 0.0f, 31},      // 2.9 acts as 2
      {2, 5, -1.5f, 0.0f, 3},       // truncated toward zero: -1
      {-4, 7, 3, 1, 7},             // a damaged negative count prices as none
      {2000000, 10, 10, 1, INT_MAX},  // past the int range: the largest int
  };
  for (const Case& c : cases)
    EXPECT_EQ(IncrementalPrice(c.step, c.base, c.increase, c.ratio), c.price) << "step " << c.step;
}

TEST(PriceLabelTest, ShortPricesGetOneLeadingBlank) {
  // The separator is shared static state, so it is fixed for this test and handed back at the end.
  // A failed EXPECT does not leave the test, so the last line still runs.
  TovmarGame::Utilities::AbbreviationUtility::SetDecimalSeparator('.');
  EXPECT_EQ(PriceLabel(90), " 90");
  EXPECT_EQ(PriceLabel(0), " 0");
  EXPECT_EQ(PriceLabel(99), " 99");
  EXPECT_EQ(PriceLabel(100), "100");
  EXPECT_EQ(PriceLabel(1500), TovmarGame::Utilities::AbbreviationUtility::AbbreviateNumber(1500));
  TovmarGame::Utilities::AbbreviationUtility::UseLocaleDecimalSeparator();
}

// One upgrade button as the scene lays it out: the buyer, its look, its
// condition, the buy and advertisement buttons, the blocked sign and the flash.
struct UpgradeButton {
  IncrementalBuyer* buyer;
  IncrementalUI* ui;
  GameObject* buy;
  GameObject* ads;
  GameObject* max;
  GameObject* pressed;
  Platform::UI::Text* label;

  bool BuyShown() const { return buy->activeSelf(); }
  bool AdsShown() const { return ads->activeSelf(); }
  bool MaxShown() const { return max->activeSelf(); }
  void Press() const { buy->GetComponent<Platform::UI::Button>()->Press(); }
};

// Condition is the component that limits how often the upgrade can be bought; void builds a button
// without one.
template <class Condition>
UpgradeButton MakeUpgrade(Platform::Scene& scene, IncrementalType type, int base, float increase, float ratio) {
  GameObject* root = scene.CreateGameObject(IncrementalTypeName(type));
  Platform::Transform* t = root->transform();
  UpgradeButton b{};
  b.buy = scene.CreateGameObject("Buy", t);
  b.ads = scene.CreateGameObject("Ads", t);
  b.max = scene.CreateGameObject("Max", t);
  b.pressed = scene.CreateGameObject("Pressed", t);
  b.label = scene.CreateGameObject("Price", t)->AddComponent<Platform::UI::Text>();

  b.ui = root->AddComponent<IncrementalUI>();
  b.ui->button = b.buy;
  b.ui->pressedItem = b.pressed;
  b.ui->priceText = b.label;
  // For void this branch is discarded at compile time, as void cannot be a component. Otherwise
  // the condition sits on the same object as the buyer.
  if constexpr (!std::is_void_v<Condition>) root->AddComponent<Condition>();
  b.buyer = root->AddComponent<IncrementalBuyer>();
  b.buyer->type = type;
  b.buyer->baseValue = base;
  b.buyer->increaseAmount = increase;
  b.buyer->expoRatio = ratio;
  b.buyer->buyButton = b.buy->AddComponent<Platform::UI::Button>();
  b.buyer->adsButton = b.ads->AddComponent<Platform::UI::Button>();
  b.buyer->maxItem = b.max;
  return b;
}

class IncrementalBuyerTest : public MergeFixture {
 protected:
  // The speed and platform buttons, started and past the start-up replay.
  void StartUpgrades(float money) {
    Platform::Scene& scene = Begin();
    speed_ = MakeUpgrade<ConditionSpeed>(scene, IncrementalType::Speed, 10, 10, 0.3f);
    expand_ = MakeUpgrade<ConditionExpandPlatform>(scene, IncrementalType::ExpandPlatform, 50, 25, 5);
    addCoin_ = MakeUpgrade<void>(scene, IncrementalType::AddCoin, 5, 1, 0.5f);
    End();
    // Longer than the 0.1 s before the replay, so the buyers are ready when the money is set.
    Run(0.2f);
    SetMoney(money);
  }
  // -1 marks a key that was never stored, which a default of 0 could not show.
  static int Stored(std::string_view key) { return Platform::Services::Preferences().GetInt(key, -1); }

  // These hold plain pointers into the current scene, so after another Begin they must be filled
  // again before use.
  UpgradeButton speed_{}, expand_{}, addCoin_{};
};

TEST_F(IncrementalBuyerTest, FreshInstallCostsTheBaseAndMoneyDecidesWhichButtonShows) {
  StartUpgrades(0);
  EXPECT_EQ(speed_.buyer->price(), 10);
  EXPECT_EQ(expand_.buyer->price(), 50);
  EXPECT_EQ(speed_.label->text, " 10");
  EXPECT_EQ(Stored("Speedunit"), -1);  // absent, counts as 0

  struct Case {
    float money;
    bool buy, ads;
  };
  // The price is 10: having exactly 10 is enough, 9.5 is not, and one of the two buttons shows in
  // each case.
  const Case cases[] = {{9.5f, false, true}, {10, true, false}, {11, true, false}, {0, false, true}};
  for (const Case& c : cases) {
    SetMoney(c.money);
    EXPECT_EQ(speed_.BuyShown(), c.buy) << c.money;
    EXPECT_EQ(speed_.AdsShown(), c.ads) << c.money;
    EXPECT_FALSE(speed_.MaxShown());
  }
}

TEST_F(IncrementalBuyerTest, NothingIsSoldBeforeTheSavedPurchasesAreReplayed) {
  StartUpgrades(1000);
  speed_.Press();
  speed_.Press();
  EXPECT_EQ(Stored("Speedunit"), 2);

  Platform::Scene& scene = Begin();  // a restart
  speed_ = MakeUpgrade<ConditionSpeed>(scene, IncrementalType::Speed, 10, 10, 0.3f);
  End();
  EXPECT_FALSE(speed_.buyer->Ready());
  EXPECT_FALSE(speed_.BuyShown());
  EXPECT_FALSE(speed_.AdsShown());
  EXPECT_FALSE(speed_.MaxShown());
  const float money = Money().DiamondAmount();
  // Calls the handler directly, past the hidden button: a buyer that is not ready ignores the
  // click and takes no money.
  speed_.buyer->OnClickButton();
  EXPECT_EQ(Money().DiamondAmount(), money);
  Run(0.1f);
  EXPECT_TRUE(speed_.buyer->Ready());
  EXPECT_TRUE(speed_.BuyShown());
  EXPECT_EQ(speed_.buyer->step(), 2);
  // Still 2: the replay reads the count without adding to it.
  EXPECT_EQ(Stored("Speedunit"), 2);
}

TEST_F(IncrementalBuyerTest, APaidPurchaseChargesRaisesStoresAndSteps) {
  StartUpgrades(100);
  RaiseCounter onSpeed(IncrementalEventController::OnSpeed);
  speed_.Press();
  EXPECT_EQ(Money().DiamondAmount(), 90);
  EXPECT_EQ(onSpeed.count, 1);
  EXPECT_EQ(speed_.buyer->step(), 1);
  EXPECT_EQ(speed_.buyer->price(), 20);
  EXPECT_EQ(Stored("Speedunit"), 1);
  EXPECT_TRUE(speed_.pressed->activeSelf());
  Run(0.25f);
  EXPECT_FALSE(speed_.pressed->activeSelf());

  const auto lines = Reported("incremental_button");
  // One purchase is reported twice, once to each service, with the same parameters.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["service"], "main");
  EXPECT_EQ(lines[0]["params"], nlohmann::json({{"Speed_incremental_button", "currency"}}));
  EXPECT_EQ(lines[1]["service"], "second");
  EXPECT_EQ(lines[1]["params"], nlohmann::json({{"Speed_incremental_button", "currency"}}));
}

TEST_F(IncrementalBuyerTest, ARewardedPurchaseStepsTheSameWithoutCharging) {
  StartUpgrades(5);
  ASSERT_TRUE(speed_.AdsShown());
  RaiseCounter onSpeed(IncrementalEventController::OnSpeed);
  speed_.buyer->OnRewardedAdResult(false);
  EXPECT_EQ(speed_.buyer->step(), 0);
  EXPECT_EQ(Stored("Speedunit"), -1);

  speed_.buyer->OnRewardedAdResult(true);
  // The 5 held is less than the price of 10, so this purchase could not have been paid for.
  EXPECT_EQ(Money().DiamondAmount(), 5);
  EXPECT_EQ(onSpeed.count, 1);
  EXPECT_EQ(speed_.buyer->price(), 20);
  EXPECT_EQ(Stored("Speedunit"), 1);
  const auto lines = Reported("incremental_button");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["params"]["Speed_incremental_button"], "rw");
}

TEST_F(IncrementalBuyerTest, TheEleventhSpeedAndTheNinthExpansionAreTheLast) {
  StartUpgrades(1e9f);
  for (int i = 0; i < 11; ++i) {
    ASSERT_TRUE(speed_.BuyShown()) << "purchase " << i + 1;
    speed_.Press();
  }
  for (int i = 0; i < 9; ++i) {
    ASSERT_TRUE(expand_.BuyShown()) << "expansion " << i + 1;
    expand_.Press();
  }
  for (const UpgradeButton* b : {&speed_, &expand_}) {
    EXPECT_TRUE(b->MaxShown());
    EXPECT_FALSE(b->BuyShown());
    EXPECT_FALSE(b->AdsShown());
    EXPECT_EQ(b->label->text, "MAX");
    // The text is set to MAX, yet its object is hidden, while the max item is what shows.
    EXPECT_FALSE(b->label->gameObject()->activeSelf());
  }
  // Poorer now: still no advertisement button for a finished upgrade.
  SetMoney(0);
  EXPECT_FALSE(speed_.AdsShown());
  EXPECT_EQ(Stored("Speedunit"), 11);
  EXPECT_EQ(Stored("ExpandPlatformunit"), 9);
}

TEST_F(IncrementalBuyerTest, ABuyerWithoutAConditionIsSoldAndNeverShowsMax) {
  StartUpgrades(3);
  EXPECT_TRUE(addCoin_.AdsShown());
  EXPECT_FALSE(addCoin_.MaxShown());
  EXPECT_EQ(addCoin_.label->text, " 5");  // the coin upgrade always shows its price
  SetMoney(5);
  EXPECT_TRUE(addCoin_.BuyShown());
}

TEST_F(IncrementalBuyerTest, ARestartReplaysSpeedAndExpansionsAndOnlyPricesTheCoins) {
  StartUpgrades(1e6f);
  for (int i = 0; i < 3; ++i) speed_.Press();
  for (int i = 0; i < 2; ++i) expand_.Press();
  for (int i = 0; i < 4; ++i) addCoin_.Press();
  const size_t reported = Reported("incremental_button").size();
  const int speedPrice = speed_.buyer->price(), expandPrice = expand_.buyer->price();
  const int coinPrice = addCoin_.buyer->price();

  Platform::Scene& scene = Begin();
  speed_ = MakeUpgrade<ConditionSpeed>(scene, IncrementalType::Speed, 10, 10, 0.3f);
  expand_ = MakeUpgrade<ConditionExpandPlatform>(scene, IncrementalType::ExpandPlatform, 50, 25, 5);
  addCoin_ = MakeUpgrade<void>(scene, IncrementalType::AddCoin, 5, 1, 0.5f);
  // Listening starts before End, so an event raised too early at start-up would be counted.
  RaiseCounter onSpeed(IncrementalEventController::OnSpeed);
  RaiseCounter onExpand(IncrementalEventController::OnExpandPlatform);
  RaiseCounter onAddCoin(IncrementalEventController::OnAddCoin);
  End();
  Run(0.05f);
  EXPECT_EQ(onSpeed.count, 0);  // not before 0.1 s
  Run(0.1f);
  // 0.05 + 0.1 = 0.15 s, past the delay: one event for each stored purchase, while the coin buyer
  // gets its price back from the stored count and raises nothing.
  EXPECT_EQ(onSpeed.count, 3);
  EXPECT_EQ(onExpand.count, 2);
  EXPECT_EQ(onAddCoin.count, 0);
  EXPECT_EQ(speed_.buyer->price(), speedPrice);
  EXPECT_EQ(expand_.buyer->price(), expandPrice);
  EXPECT_EQ(addCoin_.buyer->price(), coinPrice);
  // The condition's own count comes back as well, so purchases made before the restart still count
  // towards the limit.
  EXPECT_EQ(speed_.buyer->GetComponent<ConditionSpeed>()->step(), 3);
  EXPECT_EQ(expand_.buyer->GetComponent<ConditionExpandPlatform>()->step(), 2);
  EXPECT_EQ(Reported("incremental_button").size(), reported) << "a replay is no purchase";
  // The replay stores nothing new.
  EXPECT_EQ(Stored("Speedunit"), 3);
  EXPECT_EQ(Stored("AddCoinunit"), 4);
}

TEST_F(IncrementalBuyerTest, ASecondPurchaseDuringTheFlashEndsIt) {
  StartUpgrades(1000);
  speed_.Press();
  ASSERT_TRUE(speed_.pressed->activeSelf());
  speed_.Press();
  // The second purchase switches the flash off instead of starting a new one, and the wait after
  // it shows that nothing brings it back.
  EXPECT_FALSE(speed_.pressed->activeSelf());
  Run(0.25f);
  EXPECT_FALSE(speed_.pressed->activeSelf());
}

TEST_F(IncrementalBuyerTest, RaiseRelatedItemIgnoresUnknownTypes) {
  StartUpgrades(0);
  RaiseCounter a(IncrementalEventController::OnSpeed), b(IncrementalEventController::OnAddCoin),
      c(IncrementalEventController::OnExpandPlatform);
  // 3 belongs to none of the upgrades, so none of the three events is raised.
  IncrementalEventController::Instance()->RaiseRelatedItem(static_cast<IncrementalType>(3));
  EXPECT_EQ(a.count + b.count + c.count, 0);
  IncrementalEventController::Instance()->RaiseRelatedItem(IncrementalType::AddCoin);
  EXPECT_EQ(b.count, 1);
  // A type without a name gives its number as text.
  EXPECT_EQ(IncrementalTypeName(static_cast<IncrementalType>(7)), "7");
}

}  // namespace
}  // namespace MergeTests
