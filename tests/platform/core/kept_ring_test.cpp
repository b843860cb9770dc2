#include "platform/core/kept_ring.h"

#include <gtest/gtest.h>

#include <string>

namespace Platform {
namespace {

std::string Contents(const KeptRing<int, 3>& ring) {
  std::string s;
  for (int v : ring) s += std::to_string(v);
  return s;
}

TEST(KeptRing, KeepsTheLastRecordsOldestFirst) {
  KeptRing<int, 3> ring;
  EXPECT_TRUE(ring.empty());
  const struct {
    int pushed;
    const char* kept;
  } steps[] = {{1, "1"}, {2, "12"}, {3, "123"}, {4, "234"}, {5, "345"}, {6, "456"}, {7, "567"}};
  for (const auto& step : steps) {
    ring.Next() = step.pushed;
    EXPECT_EQ(Contents(ring), step.kept) << "after " << step.pushed;
    EXPECT_EQ(ring.back(), step.pushed);
  }
  ring.clear();
  EXPECT_TRUE(ring.empty());
  ring.Next() = 9;
  EXPECT_EQ(Contents(ring), "9");
}

// A full ring hands back the oldest slot as it is, so a name written into
// it reuses that string's buffer instead of making a new one.
TEST(KeptRing, AFullRingReusesTheOldestSlotsStorage) {
  KeptRing<std::string, 2> ring;
  ring.Next().assign("a clip name too long for the small buffer");
  ring.Next().assign("another clip name too long to fit inline");
  const char* oldest = ring[0].data();
  std::string& reused = ring.Next();
  EXPECT_EQ(reused.data(), oldest);
  reused.assign("a third clip name, also on the heap here");
  EXPECT_EQ(ring.back(), "a third clip name, also on the heap here");
  EXPECT_EQ(ring[0], "another clip name too long to fit inline");
}

}  // namespace
}  // namespace Platform
