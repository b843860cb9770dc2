/*
 * Drives the ads manager against the simulated ad network of a real engine and checks what
 * players, listeners and analytics get to see. A test usually waits for the network with Ready(),
 * picks a policy for how advertisements end, makes requests and advances time with Run(). Answers
 * arrive through callbacks, counts through the preferences, and reports through the analytics
 * file, which Lines() reads back from the temporary directory. Waiting is simulated by fixed ticks
 * or by moving the clock, so no test sleeps.
 */
#include "remote/ads_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/scenes/resource_store.h"
#include "platform/services/ad_network.h"
#include "platform/services/analytics_sink.h"
#include "platform/services/progress_stores.h"
#include "platform/services/temp_data_dir.h"
#include "remote/ads_settings.h"
#include "services/game_manager.h"

namespace {

using TovmarGame::Managers::AdsManager;
using nlohmann::json;

constexpr float kFrame = 1.0f / 60;

class AdsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { NewRun(); }
  // A fresh engine and stores over the same directory's analytics file.
  void NewRun() {
    // The old engine is destroyed before the new one is built; assigning make_unique directly
    // would have both alive for a moment. ads_ and notice_ point into the old engine's scene, so
    // they are replaced here as well.
    ads_ = nullptr;
    engine_.reset();
    engine_ = std::make_unique<Platform::Engine>();
    // Removing a file that does not exist is no error, so the first run passes here too. Without
    // the removal, Lines() would also return the reports of the run before.
    std::filesystem::remove(temp_.path() / Platform::AnalyticsSink::kFileName);
    // scene() returns the active scene, so this has to come before the objects below are created.
    engine_->SetActiveScene(engine_->CreateScene("Game"));
    engine_->Module<Platform::AnalyticsSink>().Open(temp_.path());
    scene()->CreateGameObject("GameManager")->AddComponent<TovmarGame::Managers::GameManager>();
    notice_ = scene()->CreateGameObject("Notice");
    notice_->SetActive(false);
    ads_ = scene()->CreateGameObject("AdsManager")->AddComponent<AdsManager>();
    ads_->adsIsNotReady = notice_;
  }
  void TearDown() override {
    // The events are static and outlive the test, while the subscribed lambdas refer to its local
    // variables. They are cleared here, before the fixture's members and the engine with them are
    // destroyed.
    AdsManager::RewardedVideoStarted.Clear();
    AdsManager::RewardedVideoLoaded.Clear();
  }

  Platform::Scene* scene() { return engine_->activeScene(); }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so that a quotient just under a whole number
    // does not lose one: 1.9 s gives 114 ticks.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine_->Tick(kFrame);
  }
  // Past the network's start-up: it reports itself ready after a second.
  void Ready() {
    Run(Platform::AdNetwork::kInitDelay + 0.1);
    ASSERT_TRUE(ads_->IsInitialized());
  }
  void PlayedMinutes(double minutes) {
    // Moves the clock instead of ticking, since 12 minutes would take 43,200 frames. The start is
    // the present time less the seconds the engine reports as elapsed, and the new time is that
    // start plus the wanted minutes. The casts turn fractional seconds into the clock's own unit.
    const auto start = Platform::Time::Now() - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                   std::chrono::duration<double>(Platform::Time::realtimeAsDouble()));
    Platform::Time::SetLocalClock(start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                              std::chrono::duration<double>(minutes * 60)));
  }

  // Every analytics line of one service, in order.
  std::vector<json> Lines(const std::string& service) {
    std::vector<json> out;
    // Opened anew on each call while the sink still has the file in use, so a report must have
    // reached the file by the time a test asks. A missing file gives an empty list, and a line
    // that is not JSON throws and fails the test.
    std::ifstream in(temp_.path() / Platform::AnalyticsSink::kFileName);
    for (std::string line; std::getline(in, line);) {
      json j = json::parse(line);
      if (j["service"] == service) out.push_back(std::move(j));
    }
    return out;
  }
  // The social events' single parameter, as "name=value".
  std::vector<std::string> SocialReports() {
    std::vector<std::string> out;
    // dump() writes the value as JSON, so a count sent as a string would appear in quotes and not
    // match "rewarded=3".
    for (const json& j : Lines("social"))
      for (const auto& [name, value] : j["params"].items()) out.push_back(name + "=" + value.dump());
    return out;
  }

  // Declared before engine_, so it is destroyed after it and the directory outlasts the open
  // analytics file.
  Platform::Testing::TempDataDir temp_;
  std::unique_ptr<Platform::Engine> engine_;
  Platform::GameObject* notice_ = nullptr;
  AdsManager* ads_ = nullptr;
};

TEST_F(AdsManagerTest, RequestCountsAreStoredAndTheListedOnesReported) {
  Ready();
  auto& network = Platform::AdNetwork::Current();
  network.SetPolicy(Platform::AdPolicy::Unavailable);  // counts are of requests, shown or not
  // The fourth request is stored like the others but missing from the reports.
  for (int i = 0; i < 5; ++i) ads_->DisplayRewardedAd([](bool) {});
  EXPECT_EQ(Platform::Services::Preferences().GetInt("watched_rewarded_video_count", 0), 5);
  const std::vector<std::string> rewarded = {"rewarded=1", "rewarded=2", "rewarded=3", "rewarded=5"};
  EXPECT_EQ(SocialReports(), rewarded);
  for (const json& j : Lines("social")) {
    EXPECT_EQ(j["event"], "content_view");
    EXPECT_EQ(j["value"], j["params"]["rewarded"]) << "the value to sum is the count";
  }
}

TEST_F(AdsManagerTest, InterstitialCountsCarryThePlayTimeMilestoneOnceTheLastIsReached) {
  Ready();
  Platform::AdNetwork::Current().SetPolicy(Platform::AdPolicy::Unavailable);
  ads_->DisplayInterstitialAd(nullptr);
  ads_->DisplayInterstitialAd(nullptr);
  // Play time is looked at when a listed count is reported: at the third request 12 minutes give
  // the milestone 10, while the fourth reports nothing at all.
  PlayedMinutes(12);
  ads_->DisplayInterstitialAd(nullptr);  // third: full_screen 3, then 10 minutes
  ads_->DisplayInterstitialAd(nullptr);
  PlayedMinutes(26);
  ads_->DisplayInterstitialAd(nullptr);  // fifth: full_screen 5, then 25 minutes, once
  ads_->DisplayInterstitialAd(nullptr);
  PlayedMinutes(31);
  ads_->DisplayInterstitialAd(nullptr);  // seventh: full_screen only
  const std::vector<std::string> expected = {"full_screen=3", "time_spent=10", "full_screen=5", "time_spent=25",
                                             "full_screen=7"};
  EXPECT_EQ(SocialReports(), expected);
  EXPECT_EQ(Platform::Services::Preferences().GetInt("watched_inter_video_count", 0), 7);
}

TEST_F(AdsManagerTest, PlayUnderFiveMinutesReportsNoPlayTime) {
  Ready();
  Platform::AdNetwork::Current().SetPolicy(Platform::AdPolicy::Unavailable);
  // Three requests reach a reported count, so a play time milestone would show here if one had
  // been passed.
  for (int i = 0; i < 3; ++i) ads_->DisplayInterstitialAd(nullptr);
  EXPECT_EQ(SocialReports(), std::vector<std::string>{"full_screen=3"});
}

TEST_F(AdsManagerTest, BeforeTheNetworkIsReadyEveryRequestFailsAtOnceWithTheNotice) {
  std::vector<bool> results;
  ads_->DisplayRewardedAd([&results](bool ok) { results.push_back(ok); });
  ads_->DisplayInterstitialAd([&results](bool ok) { results.push_back(ok); });
  // No tick has run yet: both callbacks were called inside the requests themselves.
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  EXPECT_TRUE(notice_->activeSelf());
  EXPECT_FALSE(Platform::AdNetwork::Current().IsShowing());
  EXPECT_EQ(Platform::Services::Preferences().GetInt("watched_rewarded_video_count", 0), 1) << "counted all the same";
  Run(1.9);
  EXPECT_TRUE(notice_->activeSelf());
  // 2.1 s in all. The network becomes ready during the wait, and that does not take the notice
  // away early.
  Run(0.2);
  EXPECT_FALSE(notice_->activeSelf()) << "the notice stays for 2 s";
}

TEST_F(AdsManagerTest, ANoticeShownAgainStaysTwoSecondsFromTheLastRequest) {
  Platform::AdNetwork::Current().SetPolicy(Platform::AdPolicy::Unavailable);
  Ready();
  ads_->DisplayRewardedAd([](bool) {});
  Run(1.5);
  ads_->DisplayRewardedAd([](bool) {});
  Run(1.5);
  // 3 s after the first request but 1.5 s after the second: the first request's timer must not
  // hide the notice that the second one renewed.
  EXPECT_TRUE(notice_->activeSelf());
  Run(0.6);
  EXPECT_FALSE(notice_->activeSelf());
}

TEST_F(AdsManagerTest, TheGameStandsStillWhileAnAdvertisementIsOnScreen) {
  Ready();
  bool watched = false;
  ads_->SetEventName("auto_click_event");
  ads_->DisplayRewardedAd([&watched](bool ok) { watched = ok; });
  // Both hold as soon as the request returns, before any tick.
  EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Platform::AudioSystem::Current().paused());
  // The advertisement has to run to its end although the time scale is 0; if it followed scaled
  // time, it would never finish.
  Run(Platform::AdNetwork::kShowDuration + 0.1);
  EXPECT_TRUE(watched);
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Platform::AudioSystem::Current().paused());
  // The success report is a call of its own, made by whoever grants the reward. With the tap it
  // makes the two lines expected per service, so the watched video adds none by itself.
  ads_->RewardedSuccessEvent();
  for (const std::string service : {"main", "second"}) {
    const std::vector<json> lines = Lines(service);
    ASSERT_EQ(lines.size(), 2u) << service;
    EXPECT_EQ(lines[0]["event"], "rw_tapped");
    EXPECT_EQ(lines[0]["params"]["rw_tapped"], "auto_click_event");
    EXPECT_EQ(lines[1]["event"], "rw_successful");
    EXPECT_EQ(lines[1]["params"]["rw_successful"], "auto_click_event");
  }
}

TEST_F(AdsManagerTest, ANewRequestAnswersThePendingOneWithNo) {
  Ready();
  std::vector<std::string> answers;
  auto answer = [&answers](const char* who) {
    return [&answers, who](bool ok) { answers.push_back(std::string(who) + (ok ? " yes" : " no")); };
  };
  ads_->DisplayRewardedAd(answer("first"));
  ads_->DisplayRewardedAd(answer("second"));  // the first video is still on screen
  // The second request first settles the pending one, then fails itself because a video is already
  // showing. That fixes the order of the two answers.
  EXPECT_EQ(answers, (std::vector<std::string>{"first no", "second no"}));
  Run(Platform::AdNetwork::kShowDuration + 0.1);
  // The first video has now ended, but its requester was already answered and must not be called
  // again.
  EXPECT_EQ(answers.size(), 2u) << "each requester hears exactly once";

  // An interstitial request also answers a rewarded one still pending.
  ads_->DisplayRewardedAd(answer("third"));
  ads_->DisplayInterstitialAd(answer("fourth"));
  EXPECT_EQ(answers.back(), "fourth no");
  EXPECT_EQ(answers[answers.size() - 2], "third no");
}

TEST_F(AdsManagerTest, EndingsOtherThanWatchedAnswerNoAndAFailureIsReported) {
  const struct {
    Platform::AdPolicy policy;
    bool failedReported;
  } cases[] = {{Platform::AdPolicy::Skip, false}, {Platform::AdPolicy::Fail, true}, {Platform::AdPolicy::Unavailable, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Platform::ToString(c.policy));
    // Starts over for each policy, mainly for the analytics file: otherwise the rw_failed line of
    // the Fail case would still be found in the Unavailable case after it.
    NewRun();
    Ready();
    Platform::AdNetwork::Current().SetPolicy(c.policy);
    std::vector<bool> answers;
    ads_->SetEventName("lottery_event");
    ads_->DisplayRewardedAd([&answers](bool ok) { answers.push_back(ok); });
    Run(Platform::AdNetwork::kShowDuration + 0.5);
    // The loop below would pass on an empty list, so at least one answer is required first.
    ASSERT_FALSE(answers.empty());
    for (bool ok : answers) EXPECT_FALSE(ok);
    bool failed = false;
    for (const json& j : Lines("main")) {
      EXPECT_NE(j["event"], "rw_successful");
      if (j["event"] == "rw_failed") {
        failed = true;
        EXPECT_EQ(j["params"]["rw_failed"], "lottery_event");
      }
    }
    EXPECT_EQ(failed, c.failedReported);
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  }
}

TEST_F(AdsManagerTest, LoadedVideosAndEveryRequestAreAnnounced) {
  int loaded = 0, started = 0;
  // Subscribed before Ready(), because the first video is announced while the network starts.
  AdsManager::RewardedVideoLoaded.Subscribe([&loaded] { ++loaded; });
  AdsManager::RewardedVideoStarted.Subscribe([&started] { ++started; });
  Ready();
  EXPECT_EQ(loaded, 1);
  ads_->DisplayRewardedAd([](bool) {});
  EXPECT_EQ(started, 1);
  Run(Platform::AdNetwork::kShowDuration + 0.1);
  EXPECT_EQ(loaded, 2) << "the network has the next one";
}

TEST_F(AdsManagerTest, LevelMilestonesTrackTheirTokens) {
  auto& store = Platform::ResourceStore::Current();
  store.SetAssetsDirectory(temp_.path());
  TovmarGame::Settings::AdsSettings::Register(store);
  std::filesystem::create_directories(temp_.path() / "settings");
  // Written after Register() and still found, so the settings are read on use. There is no
  // level40Token on purpose.
  std::ofstream(temp_.path() / "settings" / "AdsSettings.json")
      << R"({"level10Token":"aaaa10","level20Token":"bbbb20","level30Token":"Bad!","commonLevelToken":"cccc00"})";
  // Level 7 is no milestone and takes the common token, while level 40 does not fall back to it.
  for (int level : {10, 20, 30, 40, 7}) ads_->SendTellarEvents(level);
  std::vector<std::string> tracked;
  for (const json& j : Lines("attribution")) tracked.push_back(j["event"]);
  // Level 30's token is malformed and level 40 has none: neither is sent.
  EXPECT_EQ(tracked, (std::vector<std::string>{"aaaa10", "bbbb20", "cccc00"}));
}

TEST(AdsSettingsTest, TheShippedFileHoldsAWellFormedTokenForEveryMilestone) {
  Platform::Engine engine;
  auto& store = Platform::ResourceStore::Current();
  TovmarGame::Settings::AdsSettings::Register(store);
  const auto* settings = TovmarGame::Settings::AdsSettings::Current();
  ASSERT_NE(settings, nullptr);
  // 1 and 11 stand for the ordinary levels that share the common token.
  for (int level : {10, 20, 30, 40, 1, 11})
    EXPECT_TRUE(TovmarGame::Settings::IsAttributionToken(settings->TokenForLevel(level))) << level;
}

}  // namespace
