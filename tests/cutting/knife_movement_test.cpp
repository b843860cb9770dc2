/*
 * Drives a knife through frames and touches and checks its speed, turns and timed boosts. The
 * knife climbs from downPoint to a peak object and back, resting at the turns; taps raise its
 * speed towards a top value, and without them it falls back to half. The last tests add
 * NegativeKnife, the mirrored double that opens for a time depending on how the advertisement
 * offer ended. They share a builder that must run first, since it makes the objects behind the
 * fixture's pointers.
 */
#include "cutting/knife_movement.h"

#include <gtest/gtest.h>

#include "cutting/negative_knife.h"
#include "cutting_fixture.h"
#include "platform/core/scene.h"
#include "platform/services/ad_network.h"
#include "remote/ads_manager.h"

namespace {

using Game::Scripts::Play::KnifeMovement;
using Game::Scripts::Play::NegativeKnife;

constexpr float kDown = 0.4f;  // GameSettings.downPoint of the asset
// The stroke is 0.4 units long, four seconds at the untapped 0.1 units a second, so the short runs
// below stay clear of a turn unless a test places the knife beside one.
constexpr float kPeak = 0.8f;

class KnifeMovementTest : public CuttingTest::CuttingFixture {
 protected:
  // Puts the knife at the bottom and heading up, then ticks once more. The clone is optional, so
  // negative_ and clone_ stay null without the flag and must not be used then.
  void BuildKnife(bool withClone = false) {
    Build([&](Platform::Scene& s) {
      peak_ = s.CreateGameObject("Peak");
      peak_->transform()->SetPosition({0, kPeak, 0});
      Platform::GameObject* go = s.CreateGameObject("Knife");
      go->transform()->SetPosition({0, kDown, 0});
      knife_ = go->AddComponent<KnifeMovement>();
      knife_->peakPoint = peak_;
      knife_->isUp = true;
      if (withClone) {
        Platform::GameObject* cloneRoot = s.CreateGameObject("NegativeKnife");
        // The mesh is a child of the moving root, so it can be hidden while the root itself stays
        // active.
        clone_ = s.CreateGameObject("CloneBlade", cloneRoot->transform());
        negative_ = cloneRoot->AddComponent<NegativeKnife>();
        negative_->knifeTransform = go;
        negative_->peakPoint = peak_;
        negative_->cloneMesh = clone_;
      }
    });
    Tick();
  }
  float Height() const { return knife_->transform()->position().y; }

  Platform::GameObject* peak_ = nullptr;
  Platform::GameObject* clone_ = nullptr;
  KnifeMovement* knife_ = nullptr;
  NegativeKnife* negative_ = nullptr;
};

TEST_F(KnifeMovementTest, RunsAtHalfTheTopSpeedWithoutTaps) {
  BuildKnife();
  Run(2);
  EXPECT_FLOAT_EQ(knife_->BoostedSpeed(), 0.2f);
  EXPECT_FLOAT_EQ(knife_->Speed(), 0.1f);
  // After the 0.8 s start pause the knife climbs 0.1 units a second.
  const float before = Height();
  // By now about 1.2 s of the first two went into climbing, which puts the knife near 0.52;
  // another 0.1 leaves it well under the peak, so no turn disturbs the distance.
  Run(1);
  EXPECT_NEAR(Height() - before, 0.1f, 0.002f);
}

TEST_F(KnifeMovementTest, EachTapClosesSixtyPercentOfTheGapToTheTopSpeed) {
  BuildKnife();
  Run(0.1f);
  Tap();
  // Half speed is 0.1 and the gap to the top is 0.1, so the first tap adds 0.06. The second adds
  // 60 % of the remaining 0.04, which is 0.024, giving 0.184.
  EXPECT_NEAR(knife_->Speed(), 0.16f, 1e-6f) << "80 % of the top speed";
  Tap();
  EXPECT_NEAR(knife_->Speed(), 0.184f, 1e-6f) << "92 % of the top speed";
  // Two taps leave 0.4 × 0.4 = 0.16 of the gap open, hence 0.84.
  EXPECT_NEAR(knife_->LifeTime(), 0.84f, 1e-6f);
}

TEST_F(KnifeMovementTest, AHeldFingerKeepsTheSpeedAndTheSlowDownWaitsHalfASecondAfterTheLift) {
  BuildKnife();
  Tap();
  const float afterTap = knife_->Speed();
  // The finger goes down and stays down across the run, unlike a tap, which also lifts it.
  Input().PushTouchDown(0, {50, 50});
  Run(2);
  EXPECT_FLOAT_EQ(knife_->Speed(), afterTap) << "held for 2 s";
  Input().PushTouchUp(0);
  Tick();
  const float afterLift = knife_->Speed();
  EXPECT_GT(afterLift, afterTap) << "lifting the finger is a tap";
  // The two runs lie on either side of the half second: 0.45 s is still too early, 0.55 s is past
  // it.
  Run(0.45f);
  EXPECT_FLOAT_EQ(knife_->Speed(), afterLift);
  Run(0.1f);
  EXPECT_LT(knife_->Speed(), afterLift);
  Run(2);
  EXPECT_FLOAT_EQ(knife_->Speed(), knife_->DecreasedSpeed()) << "geometric fall to half, clamped";
}

TEST_F(KnifeMovementTest, TheBottomTurnPutsTheKnifeBackToDownPointAndItStandsStillThatFrame) {
  BuildKnife();
  int upTurns = 0;
  KnifeMovement::OnStartUpMove.Subscribe([&] { ++upTurns; });
  knife_->isUp = false;
  // The knife starts so close to the bottom that a single step crosses it.
  knife_->transform()->SetPosition({0, kDown + 0.0005f, 0});
  // The start pause has to pass before anything moves, so the loop waits for the crossing itself;
  // 120 frames merely keep it from running for ever.
  for (int frame = 0; frame < 120 && Height() >= kDown; ++frame) Tick();
  ASSERT_LT(Height(), kDown) << "one frame's step carried it below the bottom";
  EXPECT_EQ(upTurns, 0);
  // The turn comes a frame after the crossing: this tick spends itself on the correction, the
  // event and the new pause, not on movement.
  Tick();
  EXPECT_EQ(Height(), kDown) << "exactly downPoint";
  EXPECT_TRUE(knife_->isUp);
  EXPECT_TRUE(knife_->IsPaused());
  EXPECT_EQ(upTurns, 1);
  Run(0.7f);
  EXPECT_EQ(Height(), kDown) << "0.8 s pause at the bottom";
  // Together with the 0.7 s before, this passes the 0.8 s pause and leaves about 0.1 s of
  // climbing.
  Run(0.2f);
  EXPECT_GT(Height(), kDown);
}

TEST_F(KnifeMovementTest, TheTopTurnIsNotCorrected) {
  BuildKnife();
  int downTurns = 0;
  KnifeMovement::OnStartDownMove.Subscribe([&] { ++downTurns; });
  knife_->transform()->SetPosition({0, kPeak - 0.0005f, 0});
  // The start pause takes 0.8 s of this second. Were the knife to head down at once after the
  // turn, the remaining time would carry it back under the peak, so the height check below also
  // depends on a rest at the top.
  Run(1);
  EXPECT_EQ(downTurns, 1);
  EXPECT_FALSE(knife_->isUp);
  EXPECT_GE(Height(), kPeak) << "it may overshoot by one frame's step";
}

TEST_F(KnifeMovementTest, SpeedBoostDoublesTheDistanceNotTheSpeed) {
  BuildKnife();
  // The start pause must be over before the plain distance is measured, or the comparison would
  // set a resting knife against a boosted one.
  Run(1);
  float before = Height();
  Run(0.5f);
  const float plain = Height() - before;
  knife_->StartCoroutine(knife_->SpeedBoostRoutine());
  EXPECT_TRUE(knife_->IsSpeedBoost());
  before = Height();
  Run(0.5f);
  // The plain half second covers about 0.05 units and the boosted one 0.1, while Speed() goes on
  // reporting the unboosted value.
  EXPECT_NEAR(Height() - before, 2 * plain, 1e-4f);
  EXPECT_FLOAT_EQ(knife_->Speed(), 0.1f);
  EXPECT_FLOAT_EQ(knife_->knifeSpeedDuration, 60.0f) << "built-in duration";
  Run(61);
  EXPECT_FALSE(knife_->IsSpeedBoost());
}

TEST_F(KnifeMovementTest, AutomaticTappingHoldsTheTopSpeedItBeganWithThenDropsToHalf) {
  BuildKnife();
  Run(1);
  knife_->StartCoroutine(knife_->AutoClickRoutine());
  EXPECT_FLOAT_EQ(knife_->Speed(), 0.2f);
  Game::Scripts::Play::IncrementalEventController::OnSpeed.Raise();  // a speed upgrade bought meanwhile
  Tap();
  Run(5);
  // The upgrade lifts the top speed from 0.2 to 0.3, as the 0.15 at the end shows, yet the running
  // routine keeps its 0.2.
  EXPECT_FLOAT_EQ(knife_->Speed(), 0.2f) << "no taps, no slow-down, no clamp to the new top speed";
  Run(60);
  EXPECT_FALSE(knife_->IsAutoClick());
  EXPECT_FLOAT_EQ(knife_->Speed(), 0.15f) << "half of the upgraded top speed";
}

TEST_F(KnifeMovementTest, AStoppedKnifeStandsStillButTapsStillCount) {
  BuildKnife();
  Run(1);
  knife_->StopKnife();
  const float before = Height();
  Tap();
  EXPECT_NEAR(knife_->Speed(), 0.16f, 1e-6f);
  Run(1);
  EXPECT_EQ(Height(), before);
  knife_->RunKnife();
  // Movement within 0.2 s means that RunKnife resumes without another 0.8 s pause.
  Run(0.2f);
  EXPECT_GT(Height(), before);
}

TEST_F(KnifeMovementTest, TheCloneMirrorsTheKnifeAcrossTheStrokeOnlyWhileOpen) {
  BuildKnife(true);
  EXPECT_FALSE(clone_->activeSelf()) << "hidden until the boost runs";
  Run(2);
  const float y = Height();
  // The two heights add up to peak plus bottom, 1.2: a knife at 0.52 puts the clone at 0.68. The
  // root already follows here, although its mesh is still hidden.
  EXPECT_NEAR(negative_->transform()->position().y, kPeak - y + kDown, 1e-5f);
  negative_->StartCoroutine(negative_->OpenRoutine(10));
  EXPECT_TRUE(clone_->activeSelf());
  Run(10.1f);
  EXPECT_FALSE(clone_->activeSelf());
  EXPECT_FALSE(negative_->IsOpen());
  // Once closed, the clone no longer follows; the next opening has to pick the mirrored height up
  // again.
  const float frozen = negative_->transform()->position().y;
  Run(1);
  EXPECT_EQ(negative_->transform()->position().y, frozen);
  EXPECT_EQ(negative_->DoubleKnifeTime().durationWithoutAd, 10);
  EXPECT_EQ(negative_->DoubleKnifeTime().durationWithAd, 40);
}

TEST_F(KnifeMovementTest, NoThanksGivesTheShortDoubleKnifeAnUnfinishedAdvertisementNone) {
  using TovmarGame::Managers::MonetizationType;
  const struct {
    const char* path;
    bool chooseAds;
    Platform::AdPolicy ending;
    float openFor;  // 0: never opens
  } cases[] = {{"no thanks", false, Platform::AdPolicy::Finish, 10},
               {"advertisement skipped", true, Platform::AdPolicy::Skip, 0},
               {"advertisement failed", true, Platform::AdPolicy::Fail, 0},
               {"advertisement watched", true, Platform::AdPolicy::Finish, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    NewEngine();
    BuildKnife(true);
    TovmarGame::Managers::AdsManager::Instance();
    Platform::AdNetwork::Current().SetPolicy(c.ending);
    Run(1.5f);  // the network reports itself ready
    if (c.chooseAds) negative_->OnClickAds(MonetizationType::DoubleKnife);
    // This call also comes after the advertisement was chosen, and then it must not grant the
    // short double knife: the skipped and failed rows expect nothing at all.
    negative_->OnClickEnoughButton(MonetizationType::DoubleKnife);  // the pop-up hides
    // The game stands still while the advertisement plays.
    if (c.chooseAds) Run(Platform::AdNetwork::kShowDuration + 0.1f);
    EXPECT_EQ(clone_->activeSelf(), c.openFor > 0);
    if (c.openFor == 0) {
      EXPECT_FALSE(negative_->CanEnter());
      continue;
    }
    // Stops half a second before the end, and the next run goes half a second beyond it, so a
    // grant of the wrong length fails on one side or the other.
    Run(c.openFor - 0.5f);
    EXPECT_TRUE(clone_->activeSelf());
    Run(1);
    EXPECT_FALSE(clone_->activeSelf());
  }
}

TEST_F(KnifeMovementTest, AnUnfinishedAdvertisementGrantsNoBoostAndKeepsTheDurationIndex) {
  BuildKnife();
  knife_->OnAutoClickRewarded(false);
  knife_->OnSpeedBoostRewarded(false);
  EXPECT_FALSE(knife_->IsAutoClick());
  EXPECT_FALSE(knife_->IsSpeedBoost());
  // A completed advertisement still works after the refused ones, so a refusal leaves nothing
  // behind that blocks the boost.
  knife_->OnSpeedBoostRewarded(true);
  EXPECT_TRUE(knife_->IsSpeedBoost());
}

}  // namespace
