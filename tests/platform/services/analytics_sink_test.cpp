/*
 * Sends events through four analytics services and reads them back from analytics.jsonl, where
 * each event is one JSON object on its own line. The fixture opens the sink in a temporary
 * directory and ticks the engine to 25 s; the services are built without a sink argument, so an
 * engine has to be alive first. Later tests cut a line short or cap the file size, then check that
 * the file still parses and that waiting events keep their order.
 */
#include "platform/services/analytics_sink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/attribution_events.h"
#include "platform/services/file_size_limit.h"
#include "platform/services/main_analytics.h"
#include "platform/services/second_analytics.h"
#include "platform/services/social_events.h"
#include "platform/services/temp_data_dir.h"

namespace Platform {
namespace {

using Testing::TempDataDir;

// Parses strictly: a half line or a blank one makes parse throw and fails the calling test, so
// every Lines() call also checks that the file is whole. ordered_json keeps members in file order,
// which Keys relies on.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<nlohmann::ordered_json> out;
  std::string line;
  while (std::getline(in, line)) out.push_back(nlohmann::ordered_json::parse(line));
  return out;
}

std::vector<std::string> Keys(const nlohmann::ordered_json& j) {
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

class AnalyticsSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sink().Open(dir.path()));
    // 0.25 is exact in binary, so a hundred ticks add up to 25.0 without rounding.
    for (int i = 0; i < 100; ++i) engine.Tick(0.25f);  // 25 s of real time
  }
  AnalyticsSink& sink() { return engine.Module<AnalyticsSink>(); }
  std::vector<nlohmann::ordered_json> Lines() { return ReadLines(dir.path() / "analytics.jsonl"); }

  // Declared before engine, so the engine is destroyed first, while the directory object still
  // exists.
  TempDataDir dir;
  Engine engine;
};

TEST_F(AnalyticsSinkTest, MainEventsCarryLevelAndTextParametersInOrder) {
  MainAnalytics().Event("offer_shown_event", 0, {{"offer_shown_event", "AutoTap"}});
  MainAnalytics().Event("play_transaction", 3,
                        {{"Minute", "2"}, {"Current Money", "10.5"}, {"TotalEarn", "12"}});
  MainAnalytics().Event("journey_started", 1);

  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // Checked before any operator[] on this line, because on a non-const object that call adds a
  // missing key as null and would change the list.
  EXPECT_EQ(Keys(lines[0]), (std::vector<std::string>{"t", "service", "event", "level", "params"}));
  EXPECT_DOUBLE_EQ(lines[0]["t"].get<double>(), 25.0);
  EXPECT_EQ(lines[0]["service"], "main");
  EXPECT_EQ(lines[0]["event"], "offer_shown_event");
  EXPECT_EQ(lines[0]["level"], 0);
  EXPECT_EQ(lines[0]["params"], nlohmann::ordered_json({{"offer_shown_event", "AutoTap"}}));
  EXPECT_EQ(Keys(lines[1]["params"]), (std::vector<std::string>{"Minute", "Current Money", "TotalEarn"}));
  EXPECT_TRUE(lines[1]["params"]["Current Money"].is_string());
  EXPECT_TRUE(lines[2]["params"].is_object());
  EXPECT_TRUE(lines[2]["params"].empty());
}

TEST_F(AnalyticsSinkTest, LevelEventsNameTheLevel) {
  MainAnalytics().LevelStarted(1);
  MainAnalytics().LevelCompleted(1);
  MainAnalytics().LevelFailed(2);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  const char* names[] = {"level_started", "level_completed", "level_failed"};
  const int levels[] = {1, 1, 2};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i]["event"], names[i]);
    EXPECT_EQ(lines[i]["level"], levels[i]);
  }
}

TEST_F(AnalyticsSinkTest, OtherServicesKeepTheirShapes) {
  SecondAnalytics().LogEvent("offer_claimed_event", "Lottery", 1);
  SecondAnalytics().LogEvent("rw_tapped", "rw_tapped", std::string("lottery_event"));
  SocialEvents().LogAppEvent(SocialEvents::kContentView, 5.0, {{"rewarded", 5}});
  AttributionEvents().TrackEvent("ab12cd");

  auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(Keys(lines[0]), (std::vector<std::string>{"t", "service", "event", "params"}));
  EXPECT_EQ(lines[0]["service"], "second");
  EXPECT_TRUE(lines[0]["params"]["Lottery"].is_number_integer());
  EXPECT_EQ(lines[0]["params"]["Lottery"], 1);
  EXPECT_EQ(lines[1]["params"]["rw_tapped"], "lottery_event");
  EXPECT_EQ(lines[2]["service"], "social");
  EXPECT_EQ(lines[2]["event"], "content_view");
  EXPECT_EQ(lines[2]["value"], 5.0);
  EXPECT_EQ(lines[2]["params"]["rewarded"], 5);
  // With no parameters given, this service leaves out params altogether, unlike the main one,
  // which writes an empty object for journey_started.
  EXPECT_EQ(Keys(lines[3]), (std::vector<std::string>{"t", "service", "event"}));
  EXPECT_EQ(lines[3]["service"], "attribution");
  EXPECT_EQ(lines[3]["event"], "ab12cd");
}

TEST_F(AnalyticsSinkTest, LinesAreOnDiskAtOnceAndAReopenAppends) {
  MainAnalytics().LevelStarted(1);
  EXPECT_EQ(Lines().size(), 1u);  // read while the sink is still open
  ASSERT_TRUE(sink().Open(dir.path()));
  MainAnalytics().LevelStarted(2);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["level"], 2);
}

TEST_F(AnalyticsSinkTest, BadTextDoesNotBreakTheLine) {
  // The explicit length 3 covers a byte that is not valid UTF-8, a quote and a newline. Written
  // raw, the quote would end the JSON string early and the newline would split the event over two
  // lines.
  MainAnalytics().Event("x", 0, {{"name", std::string("\xff\"\n", 3)}});
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "x");
}

// A disk that fills up in the middle of a line: the half line is taken back
// out, the event waits, and once the disk takes writes again it is written.
TEST_F(AnalyticsSinkTest, FullDiskNeverLeavesHalfALine) {
  const auto file = dir.path() / "analytics.jsonl";
  MainAnalytics().LevelStarted(1);
  {
    // Twenty more bytes fit, less than one event line, so the write of level 2 stops partway and
    // has to be undone.
    Testing::FileSizeLimit full(std::filesystem::file_size(file) + 20);
    ASSERT_TRUE(full.ok());
    MainAnalytics().LevelStarted(2);
    MainAnalytics().LevelStarted(3);
    EXPECT_EQ(sink().linesPending(), 2u);
    EXPECT_EQ(Lines().size(), 1u);  // every line on disk parses
  }
  // The limit is gone by now, and this event is what gets the waiting ones written: 2 and 3 go out
  // ahead of 4, so line i holds level i + 1.
  MainAnalytics().LevelStarted(4);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)]["level"], i + 1);
  EXPECT_EQ(sink().linesPending(), 0u);
}

TEST_F(AnalyticsSinkTest, ACutOffLineOfAnOlderRunIsRemovedAtOpen) {
  MainAnalytics().LevelStarted(1);
  sink().Close();
  // The temporary stream closes at the end of the statement, so the fragment is in the file before
  // Open runs. Left there without a newline, it would run into the next event and make that line
  // unparseable.
  std::ofstream(dir.path() / "analytics.jsonl", std::ios::app) << "{\"t\": 3.5, \"serv";
  ASSERT_TRUE(sink().Open(dir.path()));
  MainAnalytics().LevelStarted(2);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["level"], 2);
}

TEST(AnalyticsSink, UnopenedSinkDropsEvents) {
  Engine engine;
  MainAnalytics().LevelStarted(1);
  EXPECT_EQ(engine.Module<AnalyticsSink>().linesWritten(), 0u);
}

}  // namespace
}  // namespace Platform
