/*
 * Runs many bot players side by side, each in a process of its own, and reports how many finished.
 * PlayersConflict has to pass first, because RunPlayers reads the player count and the bot without
 * testing that they are set. RunPlayers builds each command line with PlayerCommand, starts it
 * with Spawn and waits for one process to end whenever all job slots are taken. Failures are
 * gathered and printed after the progress line is finished.
 */
#include "app/player_pool.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <thread>
#include <vector>

#include "platform/core/log.h"

// POSIX leaves this declaration to the program; Spawn passes it on so that players inherit the
// environment.
extern char** environ;

namespace App {

namespace {

// Seventeen significant digits are enough for a double to be read back as the same value, so a
// player gets exactly the hours asked for.
std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::filesystem::path PlayerDir(const SimArgs& args, int player) {
  return args.session.dataDir / ("player-" + std::to_string(player));
}

// The command line of one player: the run's own game options, its seed,
// its directory and its snapshot.
std::vector<std::string> PlayerCommand(const SimArgs& args, int player) {
  const std::filesystem::path dir = PlayerDir(args, player);
  // The first entry is only the name the process sees; Spawn chooses the binary. With seed 5,
  // player 2 gets --seed 7 and --data DIR/player-2.
  std::vector<std::string> argv{"slicemint", "sim", "--data", dir.string(),
                                "--seed", std::to_string(*args.session.seed + static_cast<uint64_t>(player)),
                                "--bot", *args.bot, "--hours", NumberText(args.hours),
                                "--dump", (dir / "snapshot.json").string(), "--fps", std::to_string(args.session.fps)};
  auto add = [&argv](const char* flag, const std::string& value) {
    argv.push_back(flag);
    argv.push_back(value);
  };
  if (args.nowText) add("--now", *args.nowText);
  if (args.adsText) add("--ads", *args.adsText);
  if (args.session.remoteConfigFile) add("--remote-config", args.session.remoteConfigFile->string());
  if (args.slow) add("--slow", *args.slow);
  if (args.session.developerMode) argv.push_back("--dev");
  // The players log as this run was asked to (--quiet, --verbose).
  if (Platform::Log::EchoLevel() == Platform::LogLevel::Error) argv.push_back("--quiet");
  // The warning level is the default and needs no flag.
  if (Platform::Log::EchoLevel() == Platform::LogLevel::Info) argv.push_back("--verbose");
  if (args.seriesPath) {
    // Only the file name is kept, so players write into their own directories and not over one
    // another.
    add("--series", (dir / std::filesystem::path(*args.seriesPath).filename()).string());
    add("--series-every", NumberText(args.seriesEvery));
  }
  return argv;
}

// This very binary, as Linux names it for every process.
pid_t Spawn(const std::vector<std::string>& command, std::string& error) {
  // These pointers borrow from command, which must stay unchanged until posix_spawn returns.
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns its error number instead of setting errno, hence strerror(rc).
  const int rc = posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    error = std::string("cannot start a player: ") + std::strerror(rc);
    return -1;
  }
  return pid;
}

// One line on stderr, rewritten in place on a terminal; elsewhere (a log,
// a test) only the last state is written, once.
class Progress {
 public:
  Progress(std::string command, int players, double hours)
      : command_(std::move(command)), players_(players), hours_(hours), tty_(isatty(STDERR_FILENO) == 1) {}
  void Update(int done) {
    if (tty_) std::cerr << "\r" << Line(done) << std::flush;
  }
  void Finish(int done) { std::cerr << (tty_ ? "\r" : "") << Line(done) << "\n"; }

 private:
  std::string Line(int done) const {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    char rate[32];
    // Four players of 2 hours done in 10 seconds give 0.8; the test avoids dividing by zero.
    std::snprintf(rate, sizeof rate, "%.3g", seconds > 0 ? done * hours_ / seconds : 0.0);
    return "slicemint " + command_ + ": " + std::to_string(done) + "/" + std::to_string(players_) + " players done, " + rate +
           " game hours per second";
  }
  std::string command_;
  int players_;
  double hours_;
  bool tty_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A wait status packs exit code and signal together, so it has to be taken apart with the macros.
std::string ExitText(int status) {
  if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
  return "ended oddly";
}

}  // namespace

// Returns the first conflict found, or an empty text when there is none. Call it only when
// --players was given, as the count is read unchecked.
std::string PlayersConflict(const SimArgs& args) {
  if (!args.bot) return "--players: the players are bots; name one with --bot";
  if (args.scriptPath) return "--players: bots play, not scripts; drop --script";
  if (args.dumpPath) return "--players: each player's snapshot goes to DIR/player-<i>/snapshot.json; drop --dump";
  if (args.tracePath) return "--players: cannot --trace many players";
  if (args.draw) return "--players: cannot --draw many players";
  if (!args.dataDirGiven) return "--players: name the directory for the players with --data";
  if (*args.players < 1 || *args.players > kMaxPlayers)
    return "--players: a number of players from 1 to " + std::to_string(kMaxPlayers);
  if (args.jobs && *args.jobs < 1) return "--jobs: a number of processes from 1";
  // The last seed is seed + firstPlayer + players - 1. The limit is found by subtraction because
  // the sum itself could wrap: with firstPlayer 0 and 10 players, the highest seed allowed is
  // UINT64_MAX - 9.
  if (args.session.seed &&
      *args.session.seed > UINT64_MAX - static_cast<uint64_t>(args.firstPlayer) - static_cast<uint64_t>(*args.players - 1))
    return "--seed: the players' seeds run past 18446744073709551615";
  return "";
}

// Returns 0 when all players finished, 1 when some did not and 2 when the directory cannot be
// made. A failed player does not stop the others; a failed start stops new ones, but those already
// running are still waited for.
int RunPlayers(const SimArgs& given) {
  SimArgs args = given;
  if (!args.session.seed) args.session.seed = 1;  // seeded all the same: the run can be repeated
  const int players = *args.players;
  // hardware_concurrency may return 0 when the number is unknown, so at least one job is kept.
  int jobs = args.jobs ? *args.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  jobs = std::min(jobs, players);

  std::error_code ec;
  std::filesystem::create_directories(args.session.dataDir, ec);
  if (ec) {
    std::cerr << "slicemint " << args.command << ": --data " << args.session.dataDir.string() << ": " << ec.message() << "\n";
    return 2;
  }
  Progress progress(args.command, players, args.hours);
  std::map<pid_t, int> running;  // process -> player
  std::vector<std::string> failures;
  int next = 0, done = 0;
  std::string error;
  progress.Update(done);
  for (;;) {
    while (error.empty() && next < players && static_cast<int>(running.size()) < jobs) {
      const pid_t pid = Spawn(PlayerCommand(args, args.firstPlayer + next), error);
      if (pid < 0) break;
      // The counter moves on only after a successful start.
      running[pid] = args.firstPlayer + next++;
    }
    if (running.empty()) break;  // nothing more can start
    int status = 0;
    // Blocks until any child ends, which frees a slot for the next round.
    const pid_t pid = waitpid(-1, &status, 0);
    if (pid < 0) {
      // A signal cut the wait short; no player ended, so simply wait again.
      if (errno == EINTR) continue;
      error = std::string("waiting for the players: ") + std::strerror(errno);
      break;
    }
    auto it = running.find(pid);
    // Skips a child that this loop did not start.
    if (it == running.end()) continue;
    const int player = it->second;
    running.erase(it);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      ++done;
      progress.Update(done);
    } else {
      failures.push_back("player " + std::to_string(player) + " (seed " +
                         std::to_string(*args.session.seed + static_cast<uint64_t>(player)) + ", " +
                         PlayerDir(args, player).string() + ") failed: " + ExitText(status));
    }
  }
  progress.Finish(done);
  for (const std::string& failure : failures) std::cerr << "slicemint " << args.command << ": " << failure << "\n";
  if (!error.empty()) std::cerr << "slicemint " << args.command << ": " << error << "\n";
  if (done < players && failures.empty() && error.empty())
    std::cerr << "slicemint " << args.command << ": only " << done << " of " << players << " players finished\n";
  return done == players ? 0 : 1;
}

}  // namespace App
