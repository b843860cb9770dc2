/*
 * Checks the money account: what a payment adds, how boosts double it, what is stored and what is
 * reported. Each test gets a new engine with empty stores, may fill the preferences, and then
 * calls Start, which builds the account and runs the frame in which it reads them. After that
 * ChangeDiamondAmount is the main path: it updates balance, totals, label and stores and raises
 * the events. Those events are static, so subscribers have to be cleared before the locals they
 * capture are gone.
 */
#include "cutting/diamond_controller.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

#include "cutting/abbreviation_utility.h"
#include "levels/game_settings.h"
#include "merge/incremental_event_controller.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/scenes/resource_store.h"
#include "platform/services/device_info.h"
#include "platform/services/progress_stores.h"
#include "platform/services/remote_config.h"
#include "remote/remote_variable_manager.h"

namespace {

using Game::Scripts::Play::DiamondController;
using TovmarGame::Utilities::AbbreviationUtility;

class DiamondControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Labels are compared as text, so the separator is pinned; under a comma locale 1.5K would
    // read 1,5K.
    AbbreviationUtility::SetDecimalSeparator('.');
    NewEngine();
  }
  // A fresh run with empty in-memory stores.
  void NewEngine() {
    // The old engine goes before the new one is made, so two never exist at once behind the static
    // accessors such as Current().
    engine_.reset();
    engine_ = std::make_unique<Platform::Engine>();
    TovmarGame::Settings::GameSettings::Register(Platform::ResourceStore::Current());
    engine_->SetActiveScene(engine_->CreateScene("Game"));
  }
  void TearDown() override {
    DiamondController::OnDiamondAmountChanged.Clear();
    AbbreviationUtility::UseLocaleDecimalSeparator();
  }

  // The account with its label, started by one frame.
  DiamondController* Start(std::string_view remoteJson = "{}") {
    // The remote values must be in place before the first frame, because the account takes its
    // boost durations from them.
    Platform::RemoteConfig::Current().LoadText(remoteJson);
    Platform::Scene* scene = engine_->activeScene();
    scene->BeginBuild();
    scene->CreateGameObject("RemoteVariableManager")->AddComponent<TovmarGame::Managers::RemoteVariableManager>();
    label_ = scene->CreateGameObject("money.label")->AddComponent<Platform::UI::Text>();
    account_ = scene->CreateGameObject("DiamondController")->AddComponent<DiamondController>();
    account_->diamondText = label_;
    scene->EndBuild();
    engine_->Tick(0.02f);
    return account_;
  }
  void Run(float seconds) {
    // Advances in half-second frames and rounds up to a whole one: 1.5 s is 3 frames, 1.2 s would
    // be 3 as well.
    for (float t = 0; t < seconds; t += 0.5f) engine_->Tick(0.5f);
  }
  Platform::PreferenceStore& Prefs() { return Platform::Services::Preferences(); }

  std::unique_ptr<Platform::Engine> engine_;
  DiamondController* account_ = nullptr;
  Platform::UI::Text* label_ = nullptr;
};

TEST_F(DiamondControllerTest, OnlyCutCoinsAreDoubledAndNeverTwiceOver) {
  struct Case {
    bool doubleIncome, allFilled, isDouble;
    float expected;
  };
  // Both boosts together still give 20, not 40, and a payment with isDouble false stays at 10
  // whichever boost runs.
  const Case cases[] = {
      {false, false, true, 10},  {true, false, true, 20}, {false, true, true, 20},
      {true, true, true, 20},    {true, true, false, 10}, {true, false, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.doubleIncome << c.allFilled << c.isDouble);
    NewEngine();
    DiamondController* account = Start();
    if (c.doubleIncome) account->OnDoubleIncomeRewarded(true);
    if (c.allFilled) account->OnAllSlotFillRewarded(true);
    account->ChangeDiamondAmount(10, c.isDouble);
    EXPECT_EQ(account->DiamondAmount(), c.expected);
    EXPECT_EQ(account->TotalEarn(), static_cast<int>(c.expected));
  }
}

// Income is told per source: a boost's share of a payment is the boost's,
// spending is no income, and a payment outside any scope is "other".
TEST_F(DiamondControllerTest, IncomeIsToldBySourceWithTheBoostsShareApart) {
  using Game::Scripts::Play::IncomeScope;
  using Game::Scripts::Play::IncomeSource;
  struct Case {
    bool doubleIncome;
    IncomeSource source;
    float boostShare, change;
    bool isDouble;
    float own, boosted;
  };
  // The boost share splits the plain payment, and doubling adds a full payment to the boost's
  // side. With share 0.5 and double income, 10 gives 5 to the source and 5 + 10 = 15 to the
  // boosts.
  const Case cases[] = {
      {false, IncomeSource::CutCoins, 0, 10, true, 10, 0},   {true, IncomeSource::CutCoins, 0, 10, true, 10, 10},
      {false, IncomeSource::CutCoins, 0.5f, 10, true, 5, 5}, {true, IncomeSource::CutCoins, 0.5f, 10, true, 5, 15},
      {true, IncomeSource::Customers, 0, 10, false, 10, 0},  {false, IncomeSource::Lottery, 0, -10, false, 0, 0},
      {false, IncomeSource::Other, 0, 7, false, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.source) << " " << c.change << " " << c.doubleIncome);
    NewEngine();
    DiamondController* account = Start();
    if (c.doubleIncome) account->OnDoubleIncomeRewarded(true);
    float own = 0, boosted = 0;
    DiamondController::OnIncome.Subscribe([&](float amount, IncomeSource source) {
      (source == IncomeSource::Boosts ? boosted : own) += amount;
      if (source != IncomeSource::Boosts) {
        EXPECT_EQ(source, c.source);
      }
    });
    if (c.source == IncomeSource::Other) {
      account->ChangeDiamondAmount(c.change, c.isDouble);
    } else {
      // The scope lasts until the end of this block, after which the current source must be Other
      // again.
      IncomeScope scope(c.source, c.boostShare);
      account->ChangeDiamondAmount(c.change, c.isDouble);
    }
    // The handler captures own and boosted by reference and the event is static, so it has to go
    // before this pass of the loop ends.
    DiamondController::OnIncome.Clear();
    EXPECT_FLOAT_EQ(own, c.own);
    EXPECT_FLOAT_EQ(boosted, c.boosted);
    EXPECT_EQ(IncomeScope::Current().source, IncomeSource::Other);
  }
}

TEST_F(DiamondControllerTest, ChangeStoresLabelsRaisesAndCounts) {
  DiamondController* account = Start();
  int raised = 0;
  DiamondController::OnDiamondAmountChanged.Subscribe([&raised] { ++raised; });

  account->ChangeDiamondAmount(1500, false);
  EXPECT_EQ(label_->text, " 1.5K");
  EXPECT_EQ(Prefs().GetFloat("diamondprice", -1), 1500.0f);

  account->ChangeDiamondAmount(-12.7f, false);
  // Totals take whole units and drop the fraction: 12.7 spent counts as 12, and the 0.9 earned
  // next adds nothing to 1500.
  EXPECT_EQ(account->TotalSpend(), 12);
  account->ChangeDiamondAmount(0.9f, false);
  EXPECT_EQ(account->TotalEarn(), 1500);

  // A refresh rewrites, stores and raises, and leaves the totals alone.
  label_->text.clear();
  account->ChangeDiamondAmount(0, false);
  // The balance is now 1500 - 12.7 + 0.9 = 1488.2, which still rounds to 1.5K.
  EXPECT_EQ(label_->text, " 1.5K");
  // Three changes and the refresh make four; the handler was added after Start, so nothing earlier
  // is counted.
  EXPECT_EQ(raised, 4);
  EXPECT_EQ(account->TotalSpend(), 12);
  EXPECT_EQ(account->TotalEarn(), 1500);
  EXPECT_EQ(Prefs().GetInt("TotalSpend", -1), 12);
  EXPECT_EQ(Prefs().GetInt("TotalEarn", -1), 1500);
}

TEST_F(DiamondControllerTest, StartReadsTheStoredAmountAndTotalsWithoutTouchingTheLabel) {
  // These have to be written before Start, since the account loads them in its first frame.
  Prefs().SetFloat("diamondprice", 42.5f);
  Prefs().SetInt("TotalEarn", 100);
  Prefs().SetInt("TotalSpend", 7);
  DiamondController* account = Start();
  EXPECT_EQ(account->DiamondAmount(), 42.5f);
  EXPECT_EQ(account->TotalEarn(), 100);
  EXPECT_EQ(account->TotalSpend(), 7);
  EXPECT_EQ(label_->text, "");
}

TEST_F(DiamondControllerTest, TotalsSaturateInsteadOfOverflowing) {
  Prefs().SetInt("TotalEarn", INT_MAX - 5);
  Prefs().SetInt("TotalSpend", INT_MAX - 5);
  DiamondController* account = Start();
  // Each total has only 5 left before INT_MAX, so adding a billion must stop at the limit instead
  // of wrapping to a negative number.
  account->ChangeDiamondAmount(1e9f, false);
  account->ChangeDiamondAmount(-1e9f, false);
  EXPECT_EQ(account->TotalEarn(), INT_MAX);
  EXPECT_EQ(account->TotalSpend(), INT_MAX);
  EXPECT_EQ(Prefs().GetInt("TotalEarn"), INT_MAX);
}

TEST_F(DiamondControllerTest, NonFiniteChangesAreRefused) {
  DiamondController* account = Start();
  account->ChangeDiamondAmount(5, false);
  // Once added, a NaN would turn every later balance into NaN, and the store would carry it into
  // the next run.
  account->ChangeDiamondAmount(std::numeric_limits<float>::quiet_NaN(), false);
  account->ChangeDiamondAmount(-std::numeric_limits<float>::infinity(), false);
  EXPECT_EQ(account->DiamondAmount(), 5.0f);
  EXPECT_EQ(Prefs().GetFloat("diamondprice"), 5.0f);
}

TEST_F(DiamondControllerTest, DurationsAreWalkedCyclically) {
  // The value is itself JSON inside a string, hence the escaped quotes. The expected 60 and 45
  // come from the offer of type 1; the 30 of type 7 must not show up.
  DiamondController* account = Start(
      R"({"rewarded_pop_up_period_time_and_waiting_duration_key":)"
      R"("{\"offers\":[{\"monetizationType\":1,\"periodTimes\":[90],\"waitingDurations\":[60,45]},)"
      R"({\"monetizationType\":7,\"periodTimes\":[350],\"waitingDurations\":[30]}]}"})");
  EXPECT_EQ(account->doubleIncomeTime, 60);
  const float expected[] = {60, 45, 60};
  for (float duration : expected) {
    account->OnDoubleIncomeRewarded(true);
    EXPECT_EQ(account->doubleIncomeTime, duration);
    // Stops one second short of the end, then steps past it: for 60 that is 59 s with the boost on
    // and 60.5 s with it off.
    Run(duration - 1);
    EXPECT_TRUE(account->IsDoubleIncomeEarning());
    Run(1.5f);
    EXPECT_FALSE(account->IsDoubleIncomeEarning());
  }
  // After the first boost the button announced 45, after the third 45 again.
  EXPECT_EQ(account->doubleIncomeTime, 45);
}

TEST_F(DiamondControllerTest, AnUnfinishedAdvertisementGrantsNothing) {
  DiamondController* account = Start();
  account->OnDoubleIncomeRewarded(false);
  account->OnAllSlotFillRewarded(false);
  // A prize is set so that a wrongly granted lottery would show up as a balance of 50.
  account->bonusPrice = 50;
  account->OnLotteryRewarded(false);
  EXPECT_FALSE(account->IsDoubleIncomeEarning());
  EXPECT_FALSE(account->IsAsFilledEarning());
  EXPECT_EQ(account->DiamondAmount(), 0.0f);
}

TEST_F(DiamondControllerTest, ExpandingThePlatformEndsOnlyTheAllFilledDoubling) {
  DiamondController* account = Start();
  account->OnDoubleIncomeRewarded(true);
  account->OnAllSlotFillRewarded(true);
  Game::Scripts::Play::IncrementalEventController::OnExpandPlatform.Raise();
  EXPECT_FALSE(account->IsAsFilledEarning());
  // The double income is still running, so 10 pays 20; once it has run out, the next 10 brings the
  // balance to 30.
  account->ChangeDiamondAmount(10, true);
  EXPECT_EQ(account->DiamondAmount(), 20.0f);

  // Without the double income the same coin pays once.
  Run(61);
  EXPECT_FALSE(account->IsDoubleIncomeEarning());
  account->ChangeDiamondAmount(10, true);
  EXPECT_EQ(account->DiamondAmount(), 30.0f);
}

TEST_F(DiamondControllerTest, TheLotteryPrizeIsNeverDoubled) {
  DiamondController* account = Start();
  account->OnDoubleIncomeRewarded(true);
  account->bonusPrice = 250;
  account->OnLotteryRewarded(true);
  EXPECT_EQ(account->DiamondAmount(), 250.0f);
}

TEST_F(DiamondControllerTest, KeysAAndBDoNothingForAPlayer) {
  DiamondController* account = Start();
  account->ChangeDiamondAmount(500, false);
  for (Platform::KeyCode key : {Platform::KeyCode::A, Platform::KeyCode::B}) {
    Platform::Input::module().PushKeyDown(key);
    engine_->Tick(0.02f);
    Platform::Input::module().PushKeyUp(key);
    EXPECT_EQ(account->DiamondAmount(), 500.0f);
  }
}

TEST_F(DiamondControllerTest, KeysAAndBAreDeveloperShortcuts) {
  Platform::DeviceInfo::Current().SetDeveloperMode(true);
  DiamondController* account = Start();
  Platform::Input::module().PushKeyDown(Platform::KeyCode::A);
  engine_->Tick(0.02f);
  EXPECT_EQ(account->DiamondAmount(), 1000000.0f);
  Platform::Input::module().PushKeyUp(Platform::KeyCode::A);
  Platform::Input::module().PushKeyDown(Platform::KeyCode::B);
  engine_->Tick(0.02f);
  // B sets the balance rather than adding to it: it drops from 1000000 to 1.
  EXPECT_EQ(account->DiamondAmount(), 1.0f);
  EXPECT_EQ(label_->text, " 1");
}

TEST_F(DiamondControllerTest, PlayTransactionParametersInOrder) {
  Prefs().SetInt("TotalEarn", 300);
  Prefs().SetInt("TotalSpend", 20);
  DiamondController* account = Start();
  // The whole 12.5 reaches the balance, but only 12 the total: 300 + 12 = 312.
  account->ChangeDiamondAmount(12.5f, false);
  const auto params = account->PlayTransactionParameters(3.25f);
  ASSERT_EQ(params.size(), 4u);
  EXPECT_EQ(params[0], (std::pair<std::string, std::string>{"Minute", "3.25"}));
  EXPECT_EQ(params[1], (std::pair<std::string, std::string>{"Current Money", "12.5"}));
  EXPECT_EQ(params[2], (std::pair<std::string, std::string>{"TotalEarn", "312"}));
  EXPECT_EQ(params[3], (std::pair<std::string, std::string>{"TotalSpend", "20"}));
  EXPECT_TRUE(account->IsInvoking("TriggerPlayTransaction"));
}

}  // namespace
