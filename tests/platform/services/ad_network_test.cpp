/*
 * Tests an advertising network whose outcomes follow a chosen policy, checking which notifications
 * arrive, in what order and after how much real time. The fixture logs notifications by name,
 * pauses game time while an advertisement is open and lets initialisation finish before a test
 * starts. A test then sets a policy, asks for a show and ticks the engine until the expected
 * moment. Rewarded shows also report a result through a separate callback.
 */
#include "platform/services/ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/time.h"

namespace Platform {
namespace {

// Drives an engine on 60 fps frames and writes down every notification.
class AdNetworkTest : public ::testing::Test {
 protected:
  // Subscribes before calling Init so that nothing is missed, runs past the one-second start-up,
  // then clears the log so that tests begin with an initialised network and no events.
  void SetUp() override {
    // The returned handler captures the name and the fixture pointer by value, so it stays valid
    // after this local helper is gone.
    auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
    net.OnSdkInitialized.Subscribe(note("initialized"));
    net.OnAdLoaded.Subscribe(note("loaded"));
    net.OnAdFailed.Subscribe([this](const std::string&) { events.push_back("ad_failed"); });
    net.OnInterstitialDismissed.Subscribe(note("dismissed"));
    net.OnRewardedVideoFailed.Subscribe(
        [this](const std::string&, const std::string&) { events.push_back("rw_failed"); });
    net.OnRewardedVideoFailedToPlay.Subscribe(note("rw_failed_to_play"));
    net.OnRewardedVideoClosed.Subscribe(note("rw_closed"));
    net.OnRewardedVideoLoaded.Subscribe([this](const std::string&) { events.push_back("rw_loaded"); });
    // The game pauses while an advertisement covers the screen.
    net.OnSdkInterstitialOpened.Subscribe([this] { Opened("inter_opened"); });
    net.OnSdkInterstitialClosed.Subscribe([this] { Closed("inter_closed"); });
    net.OnSdkRewardedVideoOpened.Subscribe([this] { Opened("rw_opened"); });
    net.OnSdkRewardedVideoClosed.Subscribe([this] { Closed("rw_closed_sdk"); });
    net.SetRewardedResultCallback([this](AdResult r) {
      results.push_back(r);
      events.push_back("result");
    });
    net.Init("", false);
    RunUntil(1.1);
    events.clear();
  }
  // Sets the time scale to 0, so an advertisement that counted game time would not reach its end.
  void Opened(const char* name) {
    events.push_back(name);
    Time::SetTimeScale(0);
  }
  void Closed(const char* name) {
    events.push_back(name);
    Time::SetTimeScale(1);
  }
  // Waits on real time, which moves on with the ticks even while the time scale is 0; it may
  // overshoot by up to one frame.
  void RunUntil(double realtime) {
    while (engine.time().realtimeSinceStartup < realtime) engine.Tick(1.0f / 60.0f);
  }
  void RunFor(double seconds) { RunUntil(engine.time().realtimeSinceStartup + seconds); }

  Engine engine;
  AdNetwork& net = engine.Module<AdNetwork>();
  std::vector<std::string> events;
  std::vector<AdResult> results;
};

using Events = std::vector<std::string>;

TEST(AdNetwork, InitialisesOneRealSecondAfterInitThenReportsLoaded) {
  Engine engine;
  AdNetwork& net = engine.Module<AdNetwork>();
  Events events;
  net.OnSdkInitialized.Subscribe([&] { events.push_back("initialized"); });
  net.OnAdLoaded.Subscribe([&] { events.push_back("loaded"); });
  std::vector<AdResult> results;
  net.SetRewardedResultCallback([&](AdResult r) { results.push_back(r); });
  net.Init("", false);
  // Called before start-up is complete: the show fails, and the callback reports this once.
  net.ShowRewardedVideo();
  Time::SetTimeScale(0);  // real time drives the network, not game time
  while (engine.time().realtimeSinceStartup < 0.95) engine.Tick(1.0f / 60.0f);
  EXPECT_FALSE(net.isInitialized());
  EXPECT_FALSE(net.IsRewardedVideoAvailable());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
  while (engine.time().realtimeSinceStartup < 1.05) engine.Tick(1.0f / 60.0f);
  EXPECT_EQ(events, (Events{"initialized", "loaded"}));
  EXPECT_TRUE(net.IsRewardedVideoAvailable());
}

TEST_F(AdNetworkTest, RewardedVideoEndsAsThePolicySays) {
  struct Case {
    const char* policy;
    // quietFor and endsBy enclose the expected end: 4.9 and 5.1 for an advertisement that finishes
    // after about 5 seconds, 1.9 and 2.1 for one skipped after about 2.
    double quietFor;  // nothing ends before this
    double endsBy;
    Events events;
    AdResult result;
  };
  const Case cases[] = {
      {"finish", 4.9, 5.1,
       {"rw_opened", "rw_closed_sdk", "rw_closed", "result", "loaded", "rw_loaded"},
       AdResult::Finished},
      {"skip", 1.9, 2.1,
       {"rw_opened", "rw_closed_sdk", "rw_closed", "result", "loaded", "rw_loaded"},
       AdResult::Skipped},
      {"fail", 0, 0.1, {"rw_failed", "rw_failed_to_play", "result", "loaded", "rw_loaded"},
       AdResult::Failed},
      {"unavailable", 0, 0.1, {"rw_failed", "result"}, AdResult::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.policy);
    net.SetPolicy(*ParseAdPolicy(c.policy));
    // Cleared after the policy is set, because a change of policy can itself announce loaded
    // advertisements.
    events.clear();
    results.clear();
    // A policy of fail still counts as available, since that failure shows up only when the video
    // is asked to play.
    EXPECT_EQ(net.IsRewardedVideoAvailable(), std::string(c.policy) != "unavailable");
    net.ShowRewardedVideo();
    EXPECT_TRUE(results.empty()) << "a result never comes from inside the show call";
    RunFor(c.quietFor);
    EXPECT_TRUE(results.empty());
    // Runs the rest of the window, so the result must fall between the two times.
    RunFor(c.endsBy - c.quietFor);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(results, std::vector<AdResult>{c.result});
    EXPECT_FALSE(net.IsShowing());
    // The closing notification has restored the time scale, so the game is not left paused.
    EXPECT_EQ(Time::timeScale(), 1.0f);
  }
}

TEST_F(AdNetworkTest, InterstitialShowsOnlyWhenItFills) {
  EXPECT_FALSE(net.IsInterstitialReady()) << "not loaded yet";
  // Called only once: after a dismissal the network loads the next advertisement itself, so the
  // second case is ready too.
  net.LoadInterstitial();
  struct Case {
    AdPolicy policy;
    bool ready;
    double endsBy;
    Events events;
  };
  const Case cases[] = {
      {AdPolicy::Finish, true, 5.1, {"inter_opened", "inter_closed", "dismissed", "loaded", "rw_loaded"}},
      {AdPolicy::Skip, true, 2.1, {"inter_opened", "inter_closed", "dismissed", "loaded", "rw_loaded"}},
      {AdPolicy::Fail, false, 0.1, {"ad_failed"}},
      {AdPolicy::Unavailable, false, 0.1, {"ad_failed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.policy));
    net.SetPolicy(c.policy);
    events.clear();
    EXPECT_EQ(net.IsInterstitialReady(), c.ready);
    net.ShowInterstitial();
    RunFor(c.endsBy);
    EXPECT_EQ(events, c.events);
    // Interstitials do not go through the rewarded callback, whichever way they end.
    EXPECT_TRUE(results.empty());
  }
}

TEST_F(AdNetworkTest, CardStateAndItsButtons) {
  // In this mode the advertisement stays open at its end until the player closes it.
  net.SetInteractive(true);
  net.ShowRewardedVideo();
  EXPECT_TRUE(net.IsShowing());
  EXPECT_EQ(net.ShowingKind(), AdKind::Rewarded);
  EXPECT_FALSE(net.IsRewardedVideoAvailable()) << "one advertisement at a time";
  RunFor(1.0);
  // One of the five seconds has passed, so about four are left; the tolerance covers the frame
  // steps.
  EXPECT_NEAR(net.SecondsLeft(), 4.0, 0.05);
  EXPECT_FALSE(net.UserClose()) << "Close appears only at the end";
  // Brings the total to six seconds, past the end, so only the wait for the player keeps it open.
  RunFor(5.0);
  EXPECT_TRUE(net.IsShowing()) << "a window waits for the player";
  EXPECT_TRUE(net.CanClose());
  EXPECT_TRUE(net.UserClose());
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});

  net.ShowRewardedVideo();
  RunFor(1.0);
  EXPECT_TRUE(net.UserSkip());
  EXPECT_EQ(results.back(), AdResult::Skipped);
  // The first skip has ended the advertisement, so there is nothing left to skip and the call
  // returns false.
  EXPECT_FALSE(net.UserSkip());
  EXPECT_EQ(net.ShowingKind(), AdKind::None);
}

TEST_F(AdNetworkTest, PolicyChangesApplyToTheNextAdvertisement) {
  net.ShowRewardedVideo();
  RunFor(1.0);
  // Changed one second into the show. Had it applied at once, the result would be Skipped; the
  // running video keeps the policy it started with and finishes.
  net.SetPolicy(AdPolicy::Skip);
  RunFor(4.1);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});

  net.SetPolicy(AdPolicy::Unavailable);
  // Drops whatever the switch to Unavailable reported, so only the return to Finish is compared.
  events.clear();
  net.SetPolicy(AdPolicy::Finish);
  EXPECT_EQ(events, (Events{"loaded", "rw_loaded"})) << "inventory back: icons may show it";
  // Policy names are case-sensitive: "finish" parses, "Finish" gives no value.
  EXPECT_FALSE(ParseAdPolicy("Finish").has_value());
  EXPECT_FALSE(ParseAdPolicy("").has_value());
}

}  // namespace
}  // namespace Platform
