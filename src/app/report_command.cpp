/*
 * Plays bot players under one or two configurations and gathers their results into a report.
 * MakePlan checks the options and loads the configurations first, so a bad flag costs no playing
 * time. PlayRun then hands each run's slice to RunPlayers and reads back the files the players
 * left on disk, which are the only way results return. RunReport collects the runs for
 * AssembleReport, and WriteReport puts the JSON and the page in place. With --merge the playing is
 * skipped and MergeReports supplies the report.
 */
#include "app/report_command.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/bot.h"
#include "app/player_pool.h"
#include "app/report_merge.h"
#include "app/report_page.h"
#include "app/report_shard.h"
#include "app/sim_command.h"

namespace App {

namespace {

using nlohmann::ordered_json;
namespace fs = std::filesystem;

// One configuration to play: A, and B with --against.
struct Run {
  // Also the run's subdirectory under playersDir, which keeps A's and B's players apart.
  std::string name;
  std::optional<fs::path> file;
  ordered_json config;  // its keys, null for the built-in values
};

// Everything checked before a player starts or a store is touched.
struct Plan {
  SimArgs sim;  // the options every player shares
  std::vector<Run> runs;
  std::optional<Shard> shard;
  // The players this process plays: everyone from 0, unless a shard narrows it.
  PlayerSlice slice;
  fs::path out, json, playersDir;
  double every = 60;
};

// The constant false serves bool functions directly; elsewhere `return Refuse(...), value` prints
// the message and then returns the value after the comma.
bool Refuse(const std::string& message) {
  std::cerr << "slicemint report: " << message << "\n";
  return false;
}

// An empty result means the failure has already been reported. No file is not a failure: it gives
// a run with a null config.
std::optional<Run> LoadRun(const std::string& name, const std::optional<std::string>& file, const char* flag) {
  if (!file) return Run{name, std::nullopt, nullptr};
  std::ifstream in(*file);
  if (!in) {
    Refuse(std::string(flag) + ": cannot read '" + *file + "'");
    return std::nullopt;
  }
  // Parsing without exceptions yields a discarded value on bad syntax. That is not an object
  // either, so broken JSON and a valid array get the same refusal.
  ordered_json config = ordered_json::parse(in, nullptr, false);
  if (!config.is_object()) {
    Refuse(std::string(flag) + ": '" + *file + "' is not a JSON object of remote keys");
    return std::nullopt;
  }
  return Run{name, fs::absolute(*file), std::move(config)};
}

std::optional<Plan> MakePlan(const ReportArgs& args) {
  Plan plan;
  if (!args.outPath || args.outPath->empty()) return Refuse("--out: name the page to write (like report.html)"), std::nullopt;
  // Made absolute first so that parent_path is never empty: report.html, given in /work, becomes
  // /work/report.html with /work/report.json beside it.
  plan.out = fs::absolute(*args.outPath);
  plan.json = plan.out.parent_path() / "report.json";
  if (plan.out == plan.json) return Refuse("--out: the page cannot be report.json itself"), std::nullopt;
  // A merge needs just the two output paths, so the plan returns here with its playing options
  // unset.
  if (args.mergeDir) {
    if (args.shardText || args.against || args.remoteConfig || args.dataDir || args.seedText || args.jobs)
      return Refuse("--merge puts finished partial reports together; it plays nothing: drop the other options"),
             std::nullopt;
    return plan;
  }
  if (!IsKnownBot(args.bot)) return Refuse("--bot: unknown bot '" + args.bot + "' (known: " + KnownBots() + ")"), std::nullopt;
  SimArgs& sim = plan.sim;
  sim.bot = args.bot;
  sim.hours = args.hours;
  // Without --seed the report uses 1, so repeating the command plays the same seeds.
  sim.seedText = args.seedText.value_or("1");
  std::string error;
  if (!ResolveSessionOptions(sim, error)) return Refuse(error), std::nullopt;
  // This range check must precede the seed check below, which casts players - 1 to unsigned.
  if (args.players < 1 || args.players > kMaxPlayers)
    return Refuse("--players: a number of players from 1 to " + std::to_string(kMaxPlayers)), std::nullopt;
  if (args.jobs && *args.jobs < 1) return Refuse("--jobs: a number of processes from 1"), std::nullopt;
  // Subtracting from the maximum avoids overflowing in the test itself. With 10 players the
  // highest seed accepted is 18446744073709551606, whose last player gets 18446744073709551615.
  if (*sim.session.seed > UINT64_MAX - static_cast<uint64_t>(args.players - 1))
    return Refuse("--seed: the players' seeds run past 18446744073709551615"), std::nullopt;
  // By default about 60 samples per player, in whole seconds: 1 hour gives 60. At 0.005 hours the
  // quotient is 0.3, which rounds to 0 and is raised to 1.
  plan.every = args.every.value_or(std::max(1.0, std::round(args.hours * 3600.0 / 60.0)));
  // Written as !(x > 0) so that NaN, which fails every comparison, is refused too.
  if (!(plan.every > 0) || !std::isfinite(plan.every) || plan.every > args.hours * 3600.0)
    return Refuse("--every: seconds of play between samples, above 0 and at most the hours played"), std::nullopt;
  plan.slice = {0, args.players};
  if (args.shardText) {
    plan.shard = ParseShard(*args.shardText, error);
    if (!plan.shard) return Refuse(error), std::nullopt;
    // Each slice needs at least one player: 8 slices of 5 players are refused.
    if (plan.shard->count > args.players)
      return Refuse("--shard: " + std::to_string(plan.shard->count) + " slices of " + std::to_string(args.players) +
                  " players would leave a slice empty; use at most " + std::to_string(args.players) + " slices"),
             std::nullopt;
    plan.slice = SliceOf(*plan.shard, args.players);
  }
  auto a = LoadRun("A", args.remoteConfig, "--remote-config");
  if (!a) return std::nullopt;
  plan.runs.push_back(std::move(*a));
  if (args.against) {
    auto b = LoadRun("B", args.against, "--against");
    if (!b) return std::nullopt;
    plan.runs.push_back(std::move(*b));
  }
  if (args.dataDir && args.dataDir->empty()) return Refuse("--data: an empty path; name a directory"), std::nullopt;
  // By default a directory named after the page: /work/report.html puts run A's players under
  // /work/report-players/A.
  plan.playersDir = args.dataDir ? fs::absolute(*args.dataDir)
                                 : plan.out.parent_path() / (plan.out.stem().string() + "-players");
  // The total for now; PlayRun replaces it with the slice's count.
  sim.players = args.players;
  sim.jobs = args.jobs;
  sim.dataDirGiven = true;
  // PlayRun reads this same name back from each player's directory, so the two must change
  // together.
  sim.seriesPath = "series.json";
  sim.seriesEvery = plan.every;
  return plan;
}

// A missing file parses as empty input and is discarded like broken JSON. The error is set only on
// failure, so one string can serve several reads, the latest failure winning.
ordered_json ReadJson(const fs::path& file, std::string& error) {
  std::ifstream in(file);
  ordered_json value = ordered_json::parse(in, nullptr, false);
  if (value.is_discarded()) error = "cannot read '" + file.string() + "'";
  return value;
}

// What the player's own final snapshot says, beside its series, so the
// figures can be checked against the game itself.
ordered_json SnapshotSummary(const ordered_json& snapshot) {
  // Absent keys count as 0. The grid is tested with contains first because indexing a const object
  // by a missing key is undefined.
  return {{"money", snapshot.value("money", 0.0)},
          {"maxIndex", snapshot.value("maxIndex", 0)},
          {"capacity", snapshot.contains("grid") ? snapshot["grid"].value("capacity", 0) : 0}};
}

// Plays one run's slice of players; their series and snapshots, or null.
ordered_json PlayRun(const Plan& plan, const Run& run) {
  // A copy, so one run's directory and configuration never carry over to the next.
  SimArgs sim = plan.sim;
  sim.session.dataDir = plan.playersDir / run.name;
  sim.session.remoteConfigFile = run.file;
  sim.players = plan.slice.count;
  // Player numbers stay global across shards: a slice starting at 5 with 5 players uses player-5
  // to player-9 and seeds seed + 5 to seed + 9, so partial reports do not repeat players.
  sim.firstPlayer = plan.slice.first;
  sim.command = "report " + run.name;
  // Every player starts a fresh game: stores left by an earlier report go.
  for (int i = plan.slice.first; i < plan.slice.first + plan.slice.count; ++i) {
    std::error_code ec;
    // Only this slice's directories are removed; other players' results under the same run are
    // left alone.
    fs::remove_all(sim.session.dataDir / ("player-" + std::to_string(i)), ec);
  }
  // One failed player voids the whole run, since figures over fewer players would not match the
  // settings. The null tells RunReport to stop.
  if (RunPlayers(sim) != 0) return Refuse("run " + run.name + ": not every player finished; no report written"), nullptr;
  ordered_json players = ordered_json::array();
  for (int i = plan.slice.first; i < plan.slice.first + plan.slice.count; ++i) {
    const fs::path dir = sim.session.dataDir / ("player-" + std::to_string(i));
    std::string error;
    ordered_json series = ReadJson(dir / "series.json", error);
    ordered_json snapshot = ReadJson(dir / "snapshot.json", error);
    if (!error.empty()) return Refuse("run " + run.name + ", player " + std::to_string(i) + ": " + error), nullptr;
    players.push_back({{"player", i},
                       {"seed", *sim.session.seed + static_cast<uint64_t>(i)},
                       {"snapshot", SnapshotSummary(snapshot)},
                       {"series", std::move(series)}});
  }
  return players;
}

// Written beside and renamed over: a reader never meets half a file.
bool WriteFile(const fs::path& file, const std::string& text) {
  // Kept in the target's own directory, so the rename stays within one file system.
  const fs::path partial = file.string() + ".partial";
  {
    // The inner block closes the stream, flushing it, before the file is renamed.
    std::ofstream out(partial, std::ios::trunc);
    out << text;
    if (!out) return Refuse("cannot write '" + file.string() + "'");
  }
  std::error_code ec;
  fs::rename(partial, file, ec);
  return ec ? Refuse("cannot write '" + file.string() + "': " + ec.message()) : true;
}

// The JSON goes first, and if it fails the page is not attempted. If only the page fails, the new
// report.json stays. Returns the exit status, 0 or 1.
int WriteReport(const Plan& plan, const ordered_json& report) {
  std::error_code ec;
  fs::create_directories(plan.out.parent_path(), ec);
  if (ec) return Refuse("--out: cannot make '" + plan.out.parent_path().string() + "': " + ec.message()), 1;
  if (!WriteFile(plan.json, report.dump(1) + "\n") || !WriteFile(plan.out, ReportPage(report))) return 1;
  std::cerr << "slicemint report: wrote " << plan.out.string() << " and " << plan.json.string() << "\n";
  return 0;
}

}  // namespace

// Returns 2 for refused options or partials that cannot be merged, 1 when playing or writing
// failed, and 0 once both files are written.
int RunReport(const ReportArgs& args) {
  std::optional<Plan> plan = MakePlan(args);
  if (!plan) return 2;
  if (args.mergeDir) {
    std::string error;
    auto merged = MergeReports(*args.mergeDir, error);
    if (!merged) return Refuse(error), 2;
    return WriteReport(*plan, *merged);
  }
  ordered_json runs = ordered_json::array();
  // Runs are played one after the other; if A fails, B is never started and nothing is written.
  for (const Run& run : plan->runs) {
    ordered_json players = PlayRun(*plan, run);
    if (players.is_null()) return 1;
    runs.push_back({{"name", run.name},
                    {"config", run.file ? ordered_json(run.file->filename().string()) : ordered_json()},
                    {"remoteConfig", run.config},
                    {"players", std::move(players)}});
  }
  // These describe the whole report even in a shard: players is the full count and seed is player
  // 0's.
  const ordered_json settings = {{"bot", args.bot},
                                 {"hours", args.hours},
                                 {"players", args.players},
                                 {"seed", *plan->sim.session.seed},
                                 {"every", plan->every}};
  // Rebuilt from the parsed numbers, like 2/4; left empty for a full report.
  const std::optional<std::string> shard =
      plan->shard ? std::optional(std::to_string(plan->shard->index) + "/" + std::to_string(plan->shard->count))
                  : std::nullopt;
  return WriteReport(*plan, AssembleReport(settings, std::move(runs), shard));
}

}  // namespace App
