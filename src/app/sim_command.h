#pragma once
// `slicemint sim`: the game headless, as fast as the machine runs, driven
// by a script or by a built-in player (a bot).
#include <optional>
#include <string>

#include "app/game_session.h"

namespace App {

struct SimArgs {
  SessionOptions session;
  std::optional<std::string> scriptPath;  // "-" is standard input
  std::optional<std::string> bot;
  double hours = 1.0;                  // checked: above 0, at most kMaxHours
  std::optional<std::string> seedText;  // --seed, parsed into session.seed
  std::optional<std::string> dumpPath;  // the bot's dump at the end
  std::optional<std::string> nowText;   // --now, parsed into session.now
  std::optional<std::string> adsText;   // --ads, parsed into session.adPolicy
  std::optional<std::string> tracePath;  // --trace: state hashes every traceEvery s
  double traceEvery = 1.0;
  std::optional<std::string> slow;  // --slow: speed-ups to leave off
  bool draw = false;                // --draw: render every frame offscreen
  std::optional<double> checkEvery;  // --check-every: invariants every S s of play
  std::optional<int> players;       // --players: that many bots, one process each
  std::optional<int> jobs;          // --jobs: at most that many at a time
  bool dataDirGiven = false;        // --data named (players never use the default)
  // The balance report's part: --series FILE every --series-every s (with
  // --players, each player writes DIR/player-<i>/<FILE's name>); players
  // numbered from firstPlayer; the progress line names `command`.
  std::optional<std::string> seriesPath;
  double seriesEvery = 60;
  int firstPlayer = 0;
  std::string command = "sim";
  std::optional<std::string> replayPath;  // --replay: a session recorded by `play --record`
};

// Longer bot runs are a mistake (a year of frames would run for days).
constexpr double kMaxHours = 10000;
constexpr int kMaxPlayers = 100000;

// Parses and checks --now, --seed, --ads, --fps, --hours and --slow into the
// session options; false with a message. Runs before any store is touched.
bool ResolveSessionOptions(SimArgs& args, std::string& error);
int RunSim(SimArgs args);

}  // namespace App
