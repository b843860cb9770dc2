// slicemint: the command line. Each subcommand lives in its own file pair;
// this file only wires them into CLI11.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/devpassword_command.h"
#include "app/play_command.h"
#include "app/report_command.h"
#include "app/shot_command.h"
#include "app/sim_command.h"
#include "app/store_commands.h"
#include "platform/core/log.h"
#include "platform/core/speed_up.h"
#include "platform/services/data_directory.h"
#include "platform/services/password_digest.h"

namespace {

// One text for the --dev flag of sim, play and shot, so that the three read alike in --help.
constexpr const char* kDevHelp =
    "Developer mode: this machine is a developer device (keys A: a million, B: leave 1; the developer panel)";

// The default directory is looked up just when the option is absent. A given empty text would
// become an empty path here, so main runs CheckDataDir before any command that goes through this
// function.
std::filesystem::path DataDirOr(const std::optional<std::string>& given) {
  return given ? std::filesystem::path(*given) : Platform::DataDirectory::Default().path();
}

// `--data ""` is a mistake, not a request for the player's own profile.
bool CheckDataDir(const std::optional<std::string>& given, const char* command) {
  // An absent option passes, because DataDirOr then picks the default; a text that is present but
  // empty is the one case refused.
  if (!given || !given->empty()) return true;
  std::cerr << "slicemint " << command << ": --data: an empty path; name a directory\n";
  return false;
}

// main keeps a single instance and binds it to several subcommands. They cannot mix, as one run
// parses at most one subcommand.
struct LogFlags {
  bool quiet = false;
  bool verbose = false;
};

// CLI11 keeps references to the two fields and writes to them during parsing, so the struct must
// outlive the call to app.parse.
void AddLogFlags(CLI::App* cmd, LogFlags& flags) {
  cmd->add_flag("--quiet,-q", flags.quiet, "Log errors only");
  cmd->add_flag("--verbose,-v", flags.verbose, "Log information lines too");
}

// Log lines go to standard error: warnings and errors unless asked otherwise.
void ApplyLogFlags(const LogFlags& flags) {
  Platform::Log::SetEchoEnabled(true);
  // With both flags given, quiet wins, as it is tested first. The level set here is also read back
  // in PlayerCommand, which turns Error into --quiet and Info into --verbose for each player's
  // process.
  Platform::Log::SetEchoLevel(flags.quiet     ? Platform::LogLevel::Error
                              : flags.verbose ? Platform::LogLevel::Info
                                              : Platform::LogLevel::Warning);
}

}  // namespace

// Works in three steps: declare the options, each bound to a local variable; let app.parse fill
// those variables; then hand them to the Run function of the subcommand that was named. A bad
// command line returns 2, otherwise the command's own status is returned.
int main(int argc, char** argv) {
  CLI::App app{"slicemint: a clicker idle game. A knife cuts coins off a merge grid of pipes."};
  // Zero subcommands are allowed so that a bare call reaches the help text at the end. The limit
  // of one is what lets subcommands share dataDir and logFlags.
  app.require_subcommand(0, 1);

  // Shared by sim, play, shot, prefs and savefile. It is optional so that an absent --data can be
  // told from an empty one, which CheckDataDir refuses.
  std::optional<std::string> dataDir;
  LogFlags logFlags;
  App::SimArgs sim;
  // Held as a plain string where empty means not given; it is copied into the session options
  // after parsing, and only when it has text.
  std::string remoteConfig;
  CLI::App* simCmd = app.add_subcommand("sim", "Run the game headless, as fast as the machine allows");
  simCmd->add_option("--data", dataDir, "Data directory (default: $XDG_DATA_HOME/slicemint)");
  simCmd->add_option("--script", sim.scriptPath, "Script to run, or - for standard input");
  simCmd->add_option("--seed", sim.seedText, "Fix every random draw (a whole number from 0)");
  simCmd->add_option("--now", sim.nowText, "The device's local clock at start (ISO-8601)");
  simCmd->add_option("--remote-config", remoteConfig, "Remote configuration (JSON object)");
  simCmd->add_option("--ads", sim.adsText, "Ad policy: finish, skip, fail, unavailable");
  simCmd->add_option("--fps", sim.session.fps,
                     "Frames per second (default 60). 60 is the game's own frame rate: the knife's slow-down "
                     "and tap timing go per frame, so a lower rate plays a different game");
  simCmd->add_option("--bot", sim.bot,
                     "A built-in player instead of a script: greedy (buys all it can afford, takes every offer), "
                     "frugal (the same, but declines every offer and advertisement) or casual (sessions of a few "
                     "minutes, taps in bursts, takes some offers, comes back after minutes or hours away)");
  simCmd->add_option("--hours", sim.hours,
                     "Hours of play for the bot (default 1); for casual, hours of the device clock, absences included");
  simCmd->add_option("--dump", sim.dumpPath, "The state snapshot at the end of a bot's run or a replay");
  // Player i plays with the first seed plus i: with --seed 5, player 2 gets seed 7.
  // PlayersConflict names the options that cannot go with this one, such as --script, --dump and
  // --trace.
  simCmd->add_option("--players", sim.players,
                     "Run N bot players side by side, seeds --seed (default 1), --seed+1, ...; player i plays in "
                     "--data DIR/player-<i> and leaves its final snapshot in DIR/player-<i>/snapshot.json");
  simCmd->add_option("--jobs", sim.jobs, "With --players: at most J players at a time (default: all cores)");
  simCmd->add_option("--replay", sim.replayPath,
                     "Play a session recorded by `play --record` again, headless, to the same end state (--dump); "
                     "says at which frame a replay diverges");
  simCmd->add_option("--trace", sim.tracePath, "Write hashes of the game state to FILE every --trace-every seconds");
  simCmd->add_option("--trace-every", sim.traceEvery, "Seconds of play between trace lines (default 1)");
  // Describe() supplies the names while the help text is being built, so there is no second list
  // of speed-ups to keep in step here.
  simCmd->add_option("--slow", sim.slow,
                     "Leave these speed-ups off, comma-separated, or all (" + Platform::SpeedUp::Describe() +
                         "): the same game, for comparing traces");
  simCmd->add_option("--check-every", sim.checkEvery,
                     "Check the game's invariants every S seconds of play (money, pipes, pop-ups, routines and "
                     "tweens, objects); a broken one fails the run");
  // With --players the directory part of FILE is dropped: out/course.json becomes
  // DIR/player-3/course.json for player 3.
  simCmd->add_option("--series", sim.seriesPath,
                     "With --bot: write the player's course of play (money, income by source, coin levels, "
                     "platform sizes, upgrades, offers) to FILE as JSON; with --players each player writes "
                     "DIR/player-<i>/<FILE's name>");
  simCmd->add_option("--series-every", sim.seriesEvery, "Seconds of play between --series samples (default 60)");
  simCmd->add_flag("--draw", sim.draw, "Draw every frame offscreen, as the window would (for comparing traces)");
  simCmd->add_flag("--dev", sim.session.developerMode, kDevHelp);
  simCmd->add_option("--scene", sim.session.scene, "Start in this scene instead of the game (idle-demo)");
  AddLogFlags(simCmd, logFlags);

  // The window size has no option here; PlayArgs starts it at 540x960.
  App::PlayArgs play;
  CLI::App* playCmd = app.add_subcommand("play", "Play the game in a window");
  playCmd->add_option("--data", dataDir, "Data directory (default: $XDG_DATA_HOME/slicemint)");
  // RunPlay compares this with the sum of its frame times, and one frame counts as at most 0.1
  // seconds. A window that hangs for two seconds therefore closes later than a wall clock would
  // suggest.
  playCmd->add_option("--seconds", play.seconds, "Close the window after this many seconds (0: never)");
  playCmd->add_flag("--dev", play.session.developerMode, kDevHelp);
  // This subcommand has no --seed or --now, so with --record RunPlay itself fixes a seed and a
  // clock before the session starts; a replay needs both.
  playCmd->add_option("--record", play.recordPath, "Write the session's seed, clock, inputs and frame times to FILE, "
                                                   "for `slicemint sim --replay FILE`");
  playCmd->add_option("--dump", play.dumpPath, "The state snapshot when the window closes");
  // The script is loaded before the window opens, and one that cannot be loaded ends the command
  // with status 2.
  playCmd->add_option("--feed", play.feedPath,
                      "Push window events from a script (wait, tap, press, release, click, key, quit; for tests)");
  playCmd->add_option("--scene", play.session.scene, "Play this scene instead of the game (idle-demo)");
  AddLogFlags(playCmd, logFlags);

  App::ShotArgs shot;
  CLI::App* shotCmd = app.add_subcommand("shot", "Run a script headless, then save the last frame as a PNG");
  shotCmd->add_option("--data", dataDir, "Data directory");
  // CLI11 enforces this only when shot is the subcommand in use; a missing --out then arrives as a
  // parse error and ends with status 2.
  shotCmd->add_option("--out", shot.outPath, "PNG file to write")->required();
  shotCmd->add_option("--script", shot.scriptPath, "Script to run first, or - for standard input");
  shotCmd->add_option("--size", shot.sizeText, "Picture size WxH (default 540x960)");
  shotCmd->add_option("--labels", shot.labelsPath,
                      "Also write the frame's world labels (text, centre, pixel height and width) as JSON");
  shotCmd->add_option("--scene", shot.session.scene, "Start in this scene instead of the game (idle-demo)");
  shotCmd->add_flag("--dev", shot.session.developerMode, kDevHelp);
  AddLogFlags(shotCmd, logFlags);

  // Report binds its own data directory and remote configuration instead of the shared variables,
  // because its defaults differ: without --data the players go beside the page, not into the
  // player's profile.
  App::ReportArgs report;
  CLI::App* reportCmd = app.add_subcommand(
      "report", "The balance report: seeded bot players, their money, income, levels, upgrades and offers as charts");
  reportCmd->add_option("--out", report.outPath, "The page to write (report.json goes beside it)")->required();
  reportCmd->add_option("--bot", report.bot, "The players' bot (default greedy)");
  reportCmd->add_option("--hours", report.hours, "Hours of play per player (default 1)");
  reportCmd->add_option("--players", report.players, "Number of players (default 10), seeds --seed, --seed+1, ...");
  reportCmd->add_option("--jobs", report.jobs, "At most J players at a time (default: all cores)");
  reportCmd->add_option("--seed", report.seedText, "The first player's seed (default 1)");
  reportCmd->add_option("--remote-config", report.remoteConfig, "Remote configuration A (default: the built-in values)");
  reportCmd->add_option("--against", report.against, "Remote configuration B, played by the same seeds beside A");
  reportCmd->add_option("--shard", report.shardText, "Play only the K-th of N slices of the players (K/N) and write "
                                                     "its partial report.json, for --merge");
  reportCmd->add_option("--merge", report.mergeDir, "Put the partial reports in DIR (*.json, */report.json) together");
  reportCmd->add_option("--data", report.dataDir,
                        "Where the players play (default: <page name>-players beside the page); each player's "
                        "directory is cleared first");
  reportCmd->add_option("--every", report.every, "Seconds of play between samples (default: 60 samples a run)");
  AddLogFlags(reportCmd, logFlags);

  // Stays unset without --file, and RunSavefile receives it that way.
  std::optional<std::string> saveFileName;
  CLI::App* prefsCmd = app.add_subcommand("prefs", "Print the preference store as JSON");
  prefsCmd->add_option("--data", dataDir, "Data directory");
  CLI::App* saveCmd = app.add_subcommand("savefile", "Print a save file's entries as JSON");
  saveCmd->add_option("--data", dataDir, "Data directory");
  saveCmd->add_option("--file", saveFileName, "Save file name (default: the default file)");
  AddLogFlags(prefsCmd, logFlags);
  AddLogFlags(saveCmd, logFlags);

  std::optional<std::filesystem::path> devSettings;
  // This is the value RunDevPassword gets when --iterations is absent. The number in the option's
  // help text is typed by hand, so change it together with kDefaultIterations.
  int devIterations = Platform::PasswordDigest::kDefaultIterations;
  CLI::App* devPasswordCmd = app.add_subcommand(
      "devpassword", "Set the developer panel's password: digits read from standard input, stored as a salted digest");
  devPasswordCmd->add_option("--settings", devSettings,
                             "Developer settings file (default: settings/DeveloperSettings.json of the game's assets)");
  devPasswordCmd->add_option("--iterations", devIterations, "Key-derivation rounds (default 100000)");

  try {
    // No command has run yet at this point, so a mistake in the arguments leaves no trace on disk.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help as an exception too, with exit code 0; app.exit prints the help and
    // returns that code.
    if (e.get_exit_code() == 0) return app.exit(e);
    std::cerr << "slicemint: " << e.what() << " (see slicemint --help)\n";
    return 2;
  }

  // Must come before the commands run: they log at this level, and sim --players passes it on to
  // its processes. For devpassword, which has no log flags, the default of warnings and errors
  // applies.
  ApplyLogFlags(logFlags);
  // Covers the subcommands that read the shared dataDir. The first pair is spelled out because the
  // list's element type is deduced from it; the others can then be bare braces.
  for (auto [cmd, name] : {std::pair{simCmd, "sim"}, {playCmd, "play"}, {shotCmd, "shot"}, {prefsCmd, "prefs"},
                           {saveCmd, "savefile"}})
    if (cmd->parsed() && !CheckDataDir(dataDir, name)) return 2;
  // At most one of these tests can be true, so their order does not matter.
  if (simCmd->parsed()) {
    sim.session.dataDir = DataDirOr(dataDir);
    // After the line above, the session has a directory either way, so the fact that one was named
    // is kept apart. PlayersConflict needs it: many players must not fall back to the default
    // directory.
    sim.dataDirGiven = dataDir.has_value();
    // Left unset when empty, which PlayerCommand relies on to leave --remote-config out of a
    // player's command line.
    if (!remoteConfig.empty()) sim.session.remoteConfigFile = remoteConfig;
    return App::RunSim(std::move(sim));
  }
  if (playCmd->parsed()) {
    play.session.dataDir = DataDirOr(dataDir);
    return App::RunPlay(std::move(play));
  }
  if (shotCmd->parsed()) {
    shot.session.dataDir = DataDirOr(dataDir);
    return App::RunShot(std::move(shot));
  }
  if (prefsCmd->parsed()) return App::RunPrefs(DataDirOr(dataDir));
  if (saveCmd->parsed()) return App::RunSavefile(DataDirOr(dataDir), saveFileName);
  if (reportCmd->parsed()) return App::RunReport(report);
  if (devPasswordCmd->parsed()) return App::RunDevPassword(devSettings, devIterations);
  // Reached when no subcommand was named: the help goes to standard output and counts as success.
  std::cout << app.help();
  return 0;
}
