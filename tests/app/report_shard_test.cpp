/*
 * Checks that K/N text is parsed strictly and that SliceOf turns it into consecutive runs of
 * players, with K counted from 1 and players from 0.
 */
#include "app/report_shard.h"

#include <gtest/gtest.h>

namespace App {
namespace {

TEST(ReportShard, ParsesOnlyKOfN) {
  std::string error;
  const auto shard = ParseShard("3/8", error);
  ASSERT_TRUE(shard);
  EXPECT_EQ(shard->index, 3);
  EXPECT_EQ(shard->count, 8);
  for (const char* bad : {"", "3", "/8", "3/", "0/4", "5/4", "-1/4", "1/0", "a/b", "1/4x", "1.5/4", " 1/4",
                          "1/99999999999"}) {
    // Cleared so that a message left by the previous bad text cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(ParseShard(bad, error)) << bad;
    EXPECT_NE(error.find("--shard"), std::string::npos) << bad;
  }
}

// The slices of every split cover each player exactly once, in order.
TEST(ReportShard, SlicesCoverEveryPlayerOnce) {
  for (int players : {1, 2, 3, 7, 10, 101})
    for (int count = 1; count <= players && count <= 12; ++count) {
      int next = 0;
      for (int k = 1; k <= count; ++k) {
        const PlayerSlice slice = SliceOf({k, count}, players);
        EXPECT_EQ(slice.first, next) << k << "/" << count << " of " << players;
        // Sizes differ by at most one: 10 players in 4 slices get 2 or 3 each.
        EXPECT_GE(slice.count, players / count);
        EXPECT_LE(slice.count, players / count + 1);
        next += slice.count;
      }
      EXPECT_EQ(next, players);
    }
}

}  // namespace
}  // namespace App
