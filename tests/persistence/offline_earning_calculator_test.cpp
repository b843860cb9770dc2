/*
 * Checks the pay for time spent away, first as a plain count of hours and then through whole runs
 * of the scene. LeaveAndReturn quits one run, reads the time of leaving that it stored and starts
 * the next run that much later, so the stored date alone carries the absence across. Cases then
 * tick past the loading of the advertisement and the pop-up's delay, and compare the money with
 * the amount noted after the return.
 */
#include "persistence/offline_earning_calculator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "content/game_scene_fixture.h"
#include "cutting/diamond_controller.h"
#include "offers/pop_up_panel.h"
#include "persistence/save_data.h"
#include "platform/ui/text.h"

namespace {

using namespace Game::Scripts::Play;
using std::chrono::hours;
using std::chrono::minutes;
using TovmarGame::Managers::MonetizationType;

TEST(CountedOfflineHoursTest, BelowTheThresholdCountsNothingAndThereIsNoUpperLimit) {
  // The threshold is a gate, not a deduction: 2.9 h give 0, but 3 h count as 3 and 5.5 h as 5.5. A
  // negative or NaN span gives 0.
  const struct {
    double hours;
    double counted;
  } cases[] = {{2.9, 0}, {3, 3}, {5.5, 5.5}, {30, 30}, {-10, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) EXPECT_EQ(CountedOfflineHours(c.hours, 3), c.counted) << c.hours;
}

class OfflineEarningTest : public GameSceneFixture {
 protected:
  using Clock = std::chrono::system_clock;

  // A first run, then a return `away` after it was left.
  void LeaveAndReturn(Clock::duration away) {
    const Clock::time_point start = Clock::from_time_t(1'798'000'000);
    // Long enough for the first-run money: the return pays only what it offers.
    Run({.frames = 30, .now = start});
    // Quitting is what stores the date read next. The absence is added to that stored time and not
    // to the start, so the frames of the first run do not shorten it.
    engine_->ApplicationQuit();
    const Clock::time_point left = SaveData::Instance()->GetDate(OfflineEarningCalculator::DateTimeKey, {});
    ASSERT_GE(left, start) << "the time of leaving was stored on quit";
    // Past the start-up money of a line with no coins.
    Run({.frames = 30, .now = left + away});
    money_ = DiamondController::Instance()->DiamondAmount();
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5f); ++i) engine_->Tick(0.05f);
  }
  OfflineEarningCalculator* Offline() { return OfflineEarningCalculator::Current(); }
  PopUpPanel* Panel() { return PopUpPanel::Current(); }
  float Gained() { return DiamondController::Instance()->DiamondAmount() - money_; }

  float money_ = 0;
};

TEST_F(OfflineEarningTest, FiveAndAHalfHoursAwayOfferFiveHundredFiftyAfterTheFirstLoadedAdvertisement) {
  LeaveAndReturn(hours(5) + minutes(30));
  // The return's own first frames count too.
  EXPECT_NEAR(Offline()->Hours(), 5.5, 1e-4);
  // 5.5 h at 100 an hour. The tolerance takes in the return's own frames, while the offered amount
  // below must be exactly 550.
  EXPECT_NEAR(Offline()->offlineEarning, 550, 1e-2);
  Seconds(1.0f);
  ASSERT_TRUE(Offline()->IsScheduled()) << "the advertisement is loaded a second after the start";
  // Another offer's pop-up closing pays nothing of the offline money.
  Panel()->OnShowPopUp(MonetizationType::DoubleKnife);
  Panel()->OnHidePopUp(MonetizationType::DoubleKnife, true);
  EXPECT_EQ(Gained(), 0);
  // The 5 s count from the loaded advertisement and not from the start, so nothing shows yet after
  // 1 + 4 s; one second later the pop-up is open.
  Seconds(4.0f);
  EXPECT_FALSE(Panel()->ActivePopUp().has_value()) << "not before the configured 5 s";
  Seconds(1.0f);
  ASSERT_EQ(Panel()->ActivePopUp(), MonetizationType::OfflineIncome);
  EXPECT_EQ(Offline()->OfferedEarning(), 550);
  EXPECT_EQ(Panel()->offlineIncomePriceText->text, "GET ONLY550");
  EXPECT_EQ(Panel()->hourText->text, "5h / 10h");
  EXPECT_EQ(Panel()->offlineIncomeMultiplyPriceText->text, "1650");

  Offline()->ShowOfflineEarning();  // a second loaded advertisement
  Panel()->OnHidePopUp(MonetizationType::OfflineIncome, true);
  EXPECT_EQ(Gained(), 550) << "closing pays the plain amount";
  PopUpPanel::HidePopUp.Raise(MonetizationType::OfflineIncome);
  EXPECT_EQ(Gained(), 550) << "once";
  // Longer than the 5 s delay, so a pop-up scheduled by the second call above would have opened by
  // now.
  Seconds(7);
  EXPECT_FALSE(Panel()->ActivePopUp().has_value()) << "one pop-up a run";
}

TEST_F(OfflineEarningTest, AShortAbsenceOrAClockSetBackOffersNothing) {
  // 2.9 h falls just short of the threshold, and -600 minutes puts the return ten hours before the
  // leaving.
  for (minutes away : {hours(2) + minutes(54), minutes(-600)}) {
    LeaveAndReturn(away);
    EXPECT_EQ(Offline()->Hours(), 0);
    Seconds(7);
    // The schedule is made even with nothing to offer, so IsScheduled alone does not mean that a
    // pop-up will follow.
    EXPECT_TRUE(Offline()->IsScheduled());
    EXPECT_FALSE(Panel()->ActivePopUp().has_value());
    EXPECT_EQ(Gained(), 0);
  }
}

TEST_F(OfflineEarningTest, ThirtyHoursCountInFull) {
  LeaveAndReturn(hours(30));
  EXPECT_NEAR(Offline()->Hours(), 30, 1e-4);
  EXPECT_NEAR(Offline()->offlineEarning, 3000, 1e-2);
}

TEST_F(OfflineEarningTest, AFirstRunHasNoAbsence) {
  Run({.frames = 5});
  EXPECT_EQ(Offline()->Hours(), 0);
}

}  // namespace
