/*
 * Checks that HashState can look at a running game without changing it, and that StateTrace writes
 * its lines at the interval asked for. The tests drive a real GameSession and hook into it with
 * SetAfterFrame, which calls back once a frame is done. The fixed seed makes two sessions
 * comparable, so any difference in their hashes comes from the looking.
 */
#include "app/state_trace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/game_session.h"
#include "platform/core/game_object.h"
#include "platform/services/temp_data_dir.h"

namespace App {
namespace {

class StateTraceTest : public ::testing::Test {
 protected:
  SessionOptions Options(const std::filesystem::path& dir) {
    SessionOptions o;
    o.dataDir = dir;
    o.seed = 11;
    return o;
  }
  // One data directory for each session in a test, so the second cannot start from what the first
  // saved.
  Platform::Testing::TempDataDir a_, b_;
};

TEST_F(StateTraceTest, ReadingTheStateChangesNothingAndAMoveShows) {
  std::string error;
  StateHashes plainEnd;
  {
    GameSession plain(Options(b_.path()));
    ASSERT_TRUE(plain.Start(error)) << error;
    plain.Frames(240);
    plainEnd = HashState(plain);
  }
  GameSession traced(Options(a_.path()));
  ASSERT_TRUE(traced.Start(error)) << error;
  // Hashed after every frame: world matrices are brought up to date far
  // more often than the game asks for them.
  std::vector<uint64_t> seen;
  traced.SetAfterFrame([&](GameSession& s) { seen.push_back(HashState(s).all); });
  traced.Frames(240);
  const StateHashes end = HashState(traced);
  EXPECT_EQ(HashState(traced).all, end.all) << "a second look sees the same";
  EXPECT_GT(std::set<uint64_t>(seen.begin(), seen.end()).size(), 100u) << "the state moves on every frame";
  EXPECT_EQ(plainEnd.objects, end.objects);
  EXPECT_EQ(plainEnd.game, end.game);
  EXPECT_EQ(plainEnd.all, end.all);

  Platform::GameObject* knife = traced.engine().FindByName("Knife");
  ASSERT_NE(knife, nullptr);
  // A shift of a millionth must already change the hash, so positions cannot be rounded coarsely
  // before they are hashed.
  knife->transform()->Translate({0, 1e-6f, 0});
  const StateHashes moved = HashState(traced);
  EXPECT_NE(moved.objects, end.objects);
  EXPECT_NE(moved.all, end.all);
}

TEST_F(StateTraceTest, WritesALineEveryIntervalOfPlay) {
  GameSession session(Options(a_.path()));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  const auto file = a_.path() / "t.trace";
  StateTrace trace;
  // An interval of 0 and a path in a directory that does not exist are both refused, and the same
  // object can still be opened afterwards.
  EXPECT_FALSE(trace.Open(file, 0, 60, error));
  EXPECT_FALSE(trace.Open(a_.path() / "no" / "such" / "t.trace", 1, 60, error));
  ASSERT_TRUE(trace.Open(file, 0.5, 60, error)) << error;
  session.SetAfterFrame([&](GameSession& s) { trace.AfterFrame(s, s.engine().time().frameCount); });
  session.Frames(125);
  trace.Close();
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // 0.5 s at 60 frames a second is 30 frames, so lines fall at frames 30, 60, 90 and 120; the last
  // 5 of the 125 frames add none.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].rfind("1 0.500 all=", 0), 0u) << lines[0];
  EXPECT_EQ(lines[3].rfind("4 2.000 all=", 0), 0u) << lines[3];
  for (const char* part : {" objects=", " game=", " schedule=", " physics=", " random="})
    EXPECT_NE(lines[3].find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace App
