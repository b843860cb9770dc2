/*
 * Presses, holds and deliveries change the unit count of a currency button, and these tests check
 * what follows: the dollars on the counter, the coin objects in the stack, the stored count and
 * the button's look. Each test begins with RunShop, and some then set their own stack limits with
 * SetStacks. Time moves on through Frames and Seconds. A second RunShop in the same test acts as a
 * restart and loads what the first run stored.
 */
#include "shop/currency_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/services/progress_stores.h"
#include "shop_fixture.h"

namespace {

using Game::Scripts::Play::CurrencyType;

class CurrencyButtonTest : public ShopFixture {
 protected:
  // The units a held button takes, frame by frame, until `seconds` pass:
  // the times (s after the press) at which each unit left the stack.
  std::vector<float> HoldAndWatch(CurrencyButton* button, float seconds) {
    std::vector<float> times;
    int last = button->CurrentCoinCount();
    button->Press();
    // A unit taken by Press itself is recorded as time 0, before any frame has run.
    if (button->CurrentCoinCount() != last) times.push_back(0);
    last = button->CurrentCoinCount();
    // Adding 0.5 rounds to the nearest frame; a product just under 18 would otherwise be cut to
    // 17.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int f = 1; f <= frames; ++f) {
      Frames(1);
      // Writes one entry per unit, so units that leave in the same frame share a time. The button
      // is still pressed when the method returns, and the caller has to release it.
      for (int n = button->CurrentCoinCount(); last > n; --last) times.push_back(static_cast<float>(f) / 60.0f);
    }
    return times;
  }
  size_t Chips(CurrencyButton* button) {
    size_t n = 0;
    // Empty slots are skipped, so the result is the number of coin objects and not of units.
    for (const auto& chip : button->currencies) n += chip ? 1 : 0;
    return n;
  }
};

TEST_F(CurrencyButtonTest, AFirstPlayHasTheRemoteStartingUnitsAndNoDollars) {
  RunShop();
  const std::vector<int> expected = {5, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k < Game::Scripts::Play::kCurrencyTypeCount; ++k)
    EXPECT_EQ(Button(static_cast<CurrencyType>(k))->CurrentCoinCount(), expected[static_cast<size_t>(k)]) << k;
  EXPECT_EQ(Counter()->ActiveCurrencyCount(), 0.0);
  EXPECT_EQ(Counter()->counterTextMesh->text, "$0.00");
  // The stacks add up to 5 * 0.01 + 4 * 0.05 + 4 * 0.20 = 1.05, while the counter itself still
  // holds nothing.
  EXPECT_EQ(Counter()->totalRevenueTextMesh->text, "$1.05");
  EXPECT_TRUE(Counter()->animator->enabled());
}

// One coin object for every `factor` units, the first unit always having one.
TEST_F(CurrencyButtonTest, EveryFifthUnitHasACoinObject) {
  RunShop();
  SetStacks({.factor = 5, .max = 40});
  CurrencyButton* dollars = Button(CurrencyType::OneDollar);
  dollars->AddCurrencyToList(7);
  // With a factor of 5, units 1 and 6 carry an object, so 7 units show two. Going down to 5 units
  // takes the second one away, and the first stays until the stack is empty.
  EXPECT_EQ(Chips(dollars), 2u);
  dollars->RemoveCurrencyToList();
  dollars->RemoveCurrencyToList();
  EXPECT_EQ(dollars->CurrentCoinCount(), 5);
  EXPECT_EQ(Chips(dollars), 1u);
  for (int i = 0; i < 4; ++i) dollars->RemoveCurrencyToList();
  EXPECT_EQ(Chips(dollars), 1u);
  dollars->RemoveCurrencyToList();
  EXPECT_EQ(dollars->CurrentCoinCount(), 0);
  EXPECT_EQ(Chips(dollars), 0u);
  // The chips went back to their pool: the next ones come from it.
  dollars->AddCurrencyToList(1);
  EXPECT_EQ(Chips(dollars), 1u);
}

TEST_F(CurrencyButtonTest, ADeliveryPastTheMaximumFillsTheStackAndDropsTheRest) {
  RunShop();
  SetStacks({.factor = 5, .max = 10});
  std::vector<int> counts(14, 0);
  counts[0] = 8;  // 5 + 8 > 10
  counts[1] = 3;  // 4 + 3 fits
  Counter()->AddNewCoinToCurrencies(counts);
  CurrencyButton* cents = Button(CurrencyType::OneCent);
  EXPECT_EQ(cents->CurrentCoinCount(), 10);
  EXPECT_EQ(Chips(cents), 2u);
  EXPECT_TRUE(cents->maxObject->activeSelf());
  EXPECT_TRUE(cents->particle->activeSelf());
  EXPECT_EQ(Button(CurrencyType::FiveCent)->CurrentCoinCount(), 7);
  EXPECT_FALSE(Button(CurrencyType::FiveCent)->maxObject->activeSelf());
  // The sparkle belongs to denominations that received something, and no dollars were delivered.
  EXPECT_FALSE(Button(CurrencyType::OneDollar)->particle->activeSelf());
  EXPECT_EQ(Platform::Services::Saves().Load<int>("OneCent", -1), 10);
  // The dictionary records the whole delivery of 8, not just the 5 units that still fitted.
  EXPECT_EQ(Counter()->ItemDictionary().at(0), 8);
  // The sparkle lasts three seconds.
  Seconds(3.1f);
  EXPECT_FALSE(cents->particle->activeSelf());
  // A huge delivery cannot wrap the count round.
  counts[0] = 2147483647;
  Counter()->AddNewCoinToCurrencies(counts);
  EXPECT_EQ(cents->CurrentCoinCount(), 10);
}

TEST_F(CurrencyButtonTest, AShortDeliveryListGivesTheMissingDenominationsNothing) {
  RunShop();
  // The single entry goes to the first denomination, 5 + 3 = 8. The others have no entry, keep
  // their units, and the short list is logged.
  Counter()->AddNewCoinToCurrencies({3});
  EXPECT_EQ(Button(CurrencyType::OneCent)->CurrentCoinCount(), 8);
  EXPECT_EQ(Button(CurrencyType::FiveCent)->CurrentCoinCount(), 4);
  EXPECT_TRUE(Logged("a delivery of 1 counts"));
}

TEST_F(CurrencyButtonTest, HoldingAnEmptyStackMovesNothingAndKeepsThePassiveTop) {
  RunShop();
  CurrencyButton* dollars = Button(CurrencyType::OneDollar);
  EXPECT_FALSE(dollars->pushButton->activeSelf());
  EXPECT_TRUE(dollars->nonePushTransform->activeSelf());
  EXPECT_TRUE(HoldAndWatch(dollars, 1.0f).empty());
  EXPECT_EQ(Counter()->ActiveCurrencyCount(), 0.0);
  EXPECT_FALSE(dollars->pushButton->activeSelf());
  // The passive top went down with the press, the active one stayed up.
  EXPECT_FLOAT_EQ(dollars->passiveButtonTransform->transform()->localPosition().y, dollars->buttonPositions.y);
  EXPECT_FLOAT_EQ(dollars->activeButtonTransform->transform()->localPosition().y, dollars->buttonPositions.x);
  dollars->Release();
}

// The first unit moves at once, the next after the first interval, and the
// interval shrinks by 0.02 s every two units down to the shortest one.
TEST_F(CurrencyButtonTest, AHeldStackSpeedsUpToTheShortestInterval) {
  RunShop();
  SetStacks({.factor = 5, .max = 100, .first = 0.25f, .shortest = 0.05f});
  CurrencyButton* cents = Button(CurrencyType::OneCent);
  // Together with the 5 starting units this fills the stack to 100, so it cannot run out during
  // the four seconds.
  cents->AddCurrencyToList(95);
  const std::vector<float> times = HoldAndWatch(cents, 4.0f);
  ASSERT_GT(times.size(), 30u);
  EXPECT_EQ(times[0], 0.0f);
  float expected = 0.25f;
  for (size_t i = 1; i < times.size(); ++i) {
    // After unit i (1-based: i), the wait is the interval as it stood then.
    EXPECT_NEAR(times[i] - times[i - 1], expected, 1.5f / 60) << i;
    // The interval shrinks after units 2, 4, 6 and so on, so the waits run 0.25, 0.23, 0.23, 0.21,
    // 0.21 and on down to 0.05.
    if ((i + 1) % 2 == 0) expected = std::max(0.05f, expected - 0.02f);
  }
  EXPECT_NEAR(Counter()->ActiveCurrencyCount(), 0.01 * static_cast<double>(times.size()), 1e-9);
  EXPECT_FLOAT_EQ(cents->RepeatTime(), 0.05f);
  cents->Release();
}

TEST_F(CurrencyButtonTest, ReleasingStopsTheHoldAndTheNextPressStartsSlowAgain) {
  RunShop();
  SetStacks({.factor = 5, .max = 100, .first = 0.25f, .shortest = 0.05f});
  CurrencyButton* cents = Button(CurrencyType::OneCent);
  cents->AddCurrencyToList(60);
  HoldAndWatch(cents, 1.3f);
  EXPECT_LT(cents->RepeatTime(), 0.25f);
  cents->Release();
  EXPECT_FALSE(cents->IsSelected());
  // Release puts the interval back by itself, so the next press does not inherit the fast pace.
  EXPECT_FLOAT_EQ(cents->RepeatTime(), 0.25f);
  const int left = cents->CurrentCoinCount();
  Seconds(1.0f);
  EXPECT_EQ(cents->CurrentCoinCount(), left);
  const std::vector<float> again = HoldAndWatch(cents, 0.3f);
  // One unit leaves at the press and one after 0.25 s. A third would need another 0.23 s, well
  // past the 0.3 s of this hold.
  ASSERT_EQ(again.size(), 2u);
  EXPECT_NEAR(again[1], 0.25f, 1.5f / 60);
  cents->Release();
}

TEST_F(CurrencyButtonTest, OneTenThousandDollarUnitIsWorthFiveThousand) {
  RunShop();
  CurrencyButton* unit = Button(CurrencyType::TenThousandDollar);
  unit->AddCurrencyToList(1);
  EXPECT_EQ(unit->GetTotalRevenue(), 5000.0);
  // The press takes the only unit, and the rest of the hold finds an empty stack and adds nothing.
  HoldAndWatch(unit, 0.5f);
  unit->Release();
  EXPECT_EQ(Counter()->ActiveCurrencyCount(), 5000.0);
  // The amount is exact right away; the text gets another half second before it is checked.
  Seconds(0.5f);
  EXPECT_EQ(Counter()->counterTextMesh->text, "$5000.00");
}

TEST_F(CurrencyButtonTest, CentsAddUpExactlyEvenOnAMillionDollarCounter) {
  RunShop();
  // Near two million, neighbouring float values are 0.125 apart, so a float counter would round
  // each added cent away. The five cents arrive in full only if the sum is kept in double.
  Counter()->IncreaseCurrency(2000000.0);
  CurrencyButton* cents = Button(CurrencyType::OneCent);
  HoldAndWatch(cents, 2.0f);
  cents->Release();
  EXPECT_EQ(cents->CurrentCoinCount(), 0);
  EXPECT_DOUBLE_EQ(Counter()->ActiveCurrencyCount(), 2000000.05);
}

TEST_F(CurrencyButtonTest, StacksAndDollarsSurviveARestartWithoutAFlush) {
  RunShop();
  CurrencyButton* twenty = Button(CurrencyType::TwentyCent);
  HoldAndWatch(twenty, 0.6f);
  twenty->Release();
  const int left = twenty->CurrentCoinCount();
  const double dollars = Counter()->ActiveCurrencyCount();
  // At least one unit must have left, or the check after the restart would also pass on the
  // untouched starting stack of 4.
  ASSERT_LT(left, 4);
  // The old buttons go with the old engine, so `twenty` must not be used from here on; the count
  // and the dollars were copied out before.
  RunShop();  // the engine is dropped as a killed process would drop it
  EXPECT_EQ(Button(CurrencyType::TwentyCent)->CurrentCoinCount(), left);
  EXPECT_EQ(Button(CurrencyType::OneCent)->CurrentCoinCount(), 5);
  EXPECT_NEAR(Counter()->ActiveCurrencyCount(), dollars, 1e-6);
}

TEST_F(CurrencyButtonTest, ANegativeStoredCountLoadsAsEmpty) {
  RunShop();
  // The running button is not told about this value. It is the second RunShop that loads the -3,
  // takes it as 0 and logs it.
  Platform::Services::Saves().Save("FiveCent", Platform::SaveValue(-3));
  RunShop();
  EXPECT_EQ(Button(CurrencyType::FiveCent)->CurrentCoinCount(), 0);
  EXPECT_TRUE(Logged("FiveCent count -3 is negative"));
}

TEST_F(CurrencyButtonTest, AFactorBelowOneShowsEveryUnit) {
  RunShop();
  // Dividing by a factor of 0 is undefined, so it has to act like 1: three units show three
  // objects, and each unit removed takes one away.
  SetStacks({.factor = 0, .max = 40});
  CurrencyButton* dollars = Button(CurrencyType::OneDollar);
  dollars->AddCurrencyToList(3);
  EXPECT_EQ(Chips(dollars), 3u);
  dollars->RemoveCurrencyToList();
  EXPECT_EQ(Chips(dollars), 2u);
}

}  // namespace
