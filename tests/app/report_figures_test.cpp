/*
 * Pins the statistics that turn several players' sampled runs into report figures. Percentile is
 * checked on bare lists first, and ReportFigures is then run once on two small players whose
 * results can be worked out on paper. With two players a percentile lies on the straight line
 * between their two values, which is how the expected numbers come about.
 */
#include "app/report_figures.h"

#include <gtest/gtest.h>

namespace App {
namespace {

using nlohmann::ordered_json;

TEST(ReportFigures, PercentilesInterpolateBetweenPlayers) {
  EXPECT_EQ(Percentile({}, 0.5), 0);
  EXPECT_EQ(Percentile({4}, 0.1), 4);
  EXPECT_EQ(Percentile({3, 1, 2}, 0.5), 2);
  // The rank is p times (n - 1): 0.1 * 1 = 0.1 of the way from 0 to 10, which is 1.
  EXPECT_DOUBLE_EQ(Percentile({0, 10}, 0.1), 1);
  EXPECT_DOUBLE_EQ(Percentile({10, 0, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 0.9), 90);
}

// cut is a running total, not the gain since the last sample; the rates come from the differences
// between samples.
ordered_json Sample(double t, double money, double cut, int level) {
  return {{"t", t}, {"money", money}, {"income", {{"cutCoins", cut}}}, {"coinLevel", level}, {"platform", 9}};
}

// Two players: income per minute between samples, a level jumped over
// counted as reached, milestones over the players who got there, offers
// counted up to each sample.
TEST(ReportFigures, RatesMilestonesAndCountsOverPlayers) {
  const ordered_json players = {
      {{"player", 0},
       {"series",
        {{"samples", {Sample(30, 5, 10, 1), Sample(60, 8, 40, 3)}},
         {"coinLevels", {{{"level", 1}, {"t", 1.0}}, {{"level", 3}, {"t", 50.0}}}},
         {"platformSizes", {{{"size", 9}, {"t", 0.5}}}},
         {"upgrades", {{{"t", 10.0}, {"upgrade", "Speed"}, {"with", "currency"}}}},
         {"offers", {{{"t", 20.0}, {"offer", "AutoTap"}, {"event", "shown"}},
                     {{"t", 40.0}, {"offer", "AutoTap"}, {"event", "claimed"}}}}}}},
      {{"player", 1},
       {"series",
        {{"samples", {Sample(30, 7, 20, 1), Sample(60, 12, 20, 1)}},
         {"coinLevels", {{{"level", 1}, {"t", 2.0}}}},
         {"platformSizes", {{{"size", 9}, {"t", 0.5}}}},
         {"upgrades", ordered_json::array()},
         {"offers", ordered_json::array()}}}}};
  const ordered_json f = ReportFigures(players);
  EXPECT_EQ(f["money"]["t"], ordered_json({30.0, 60.0}));
  EXPECT_EQ(f["money"]["median"], ordered_json({6.0, 10.0}));
  // 10 and 20 in the first half minute, 30 and 0 in the second.
  EXPECT_EQ(f["income"]["cutCoins"]["median"], ordered_json({30.0, 30.0}));
  // Per minute the players earn 20 and 40, then 60 and 0, so the tenth percentiles are 20 + 0.1 *
  // 20 = 22 and 0 + 0.1 * 60 = 6.
  EXPECT_EQ(f["income"]["cutCoins"]["p10"], ordered_json({22.0, 6.0}));
  const ordered_json& levels = f["coinLevelTimes"];
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0]["x"], 1);
  EXPECT_EQ(levels[0]["reached"], 2);
  EXPECT_EQ(levels[0]["median"], 1.5);
  EXPECT_EQ(levels[1]["x"], 2);  // jumped over by the merge that made 3
  EXPECT_EQ(levels[1]["reached"], 1);
  EXPECT_EQ(levels[1]["median"], 50.0);
  EXPECT_EQ(f["platformTimes"].size(), 1u);
  EXPECT_EQ(f["upgradeTimes"]["Speed"][0]["reached"], 1);
  // One player was shown an offer and the other none, so the 90th percentile of 0 and 1 is 0.9.
  // The claim at 40 s is not yet in the 30 s sample.
  EXPECT_EQ(f["offers"]["overTime"]["shown"]["p90"], ordered_json({0.9, 0.9}));
  EXPECT_EQ(f["offers"]["overTime"]["claimed"]["p90"], ordered_json({0.0, 0.9}));
  EXPECT_EQ(f["offers"]["byOffer"][0]["offer"], "AutoTap");
  EXPECT_EQ(f["final"]["money"]["median"], 10.0);
}

}  // namespace
}  // namespace App
