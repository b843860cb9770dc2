/*
 * Puts the slices of a balance report back together, and works out the figures of any report,
 * whole or partial. MergeReports lists the files and reads them one by one; the first sets the
 * settings and run keys, and the others must match them. It gathers the players of each run,
 * checks that none is missing and hands over to AssembleReport, which also serves a report that
 * carries a shard name. The first problem found ends the merge with a message in the caller's
 * error string.
 */
#include "app/report_merge.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <vector>

#include "app/report_figures.h"

namespace App {

namespace {

using nlohmann::ordered_json;

constexpr const char* kSettings[] = {"bot", "hours", "players", "seed", "every"};

std::vector<std::filesystem::path> PartialFiles(const std::filesystem::path& dir, std::string& error) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (entry.is_directory() && std::filesystem::is_regular_file(entry.path() / "report.json"))
      files.push_back(entry.path() / "report.json");
  }
  if (ec) error = "--merge: cannot read '" + dir.string() + "': " + ec.message();
  else if (files.empty()) error = "--merge: no partial report (*.json or */report.json) in '" + dir.string() + "'";
  // Directory order is unspecified. Sorting fixes which file sets the terms for the rest and which
  // files a message names.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<ordered_json> ReadPartial(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  // With exceptions off, text that is not JSON gives a discarded value. That fails is_object
  // below, and the && then keeps ["runs"] from being looked up on it.
  ordered_json report = ordered_json::parse(in, nullptr, false);
  bool ok = report.is_object() && report.contains("runs") && report["runs"].is_array();
  for (const char* key : kSettings) ok = ok && report.contains(key);
  if (ok)
    for (const auto& run : report["runs"]) ok = ok && run.is_object() && run.contains("name") && run.contains("players");
  if (!ok) {
    error = "--merge: '" + file.string() + "' is not a report.json of slicemint report";
    return std::nullopt;
  }
  return report;
}

// A run without its players: what every slice of it must agree on.
ordered_json RunKey(const ordered_json& run) {
  return {{"name", run["name"]}, {"config", run.value("config", ordered_json())},
          {"remoteConfig", run.value("remoteConfig", ordered_json())}};
}

// Copies in kSettings order. ordered_json compares objects key by key in order, so this lets two
// reports match however their files order these keys.
ordered_json Settings(const ordered_json& report) {
  ordered_json settings = ordered_json::object();
  for (const char* key : kSettings) settings[key] = report[key];
  return settings;
}

}  // namespace

ordered_json AssembleReport(const ordered_json& settings, ordered_json runs, const std::optional<std::string>& shard) {
  ordered_json report = settings;
  if (shard) report["shard"] = *shard;
  for (auto& run : runs) {
    auto& players = run["players"];
    // Sorted before ReportFigures, which takes its players in player order; merged slices arrive
    // in file order.
    std::sort(players.begin(), players.end(),
              [](const ordered_json& a, const ordered_json& b) { return a["player"] < b["player"]; });
    run["figures"] = ReportFigures(players);
  }
  report["runs"] = std::move(runs);
  return report;
}

std::optional<ordered_json> MergeReports(const std::filesystem::path& dir, std::string& error) {
  const std::vector<std::filesystem::path> files = PartialFiles(dir, error);
  if (files.empty()) return std::nullopt;
  ordered_json settings, keys, runs;
  std::vector<std::map<int, std::string>> seen;  // per run: player -> file
  for (const auto& file : files) {
    auto partial = ReadPartial(file, error);
    if (!partial) return std::nullopt;
    ordered_json theirKeys = ordered_json::array();
    for (const auto& run : (*partial)["runs"]) theirKeys.push_back(RunKey(run));
    if (settings.is_null()) {
      settings = Settings(*partial);
      keys = theirKeys;
      runs = ordered_json::array();
      // The figures of a partial are left behind: medians of slices cannot be combined, so
      // AssembleReport works them out from all players.
      for (const auto& key : keys) runs.push_back({{"name", key["name"]}, {"config", key["config"]},
                                                   {"remoteConfig", key["remoteConfig"]}, {"players", ordered_json::array()}});
      seen.resize(keys.size());
    } else if (Settings(*partial) != settings || theirKeys != keys) {
      error = "--merge: '" + file.string() + "' is a slice of another report (bot, hours, players, seed, interval "
              "or remote configurations differ from '" + files.front().string() + "')";
      return std::nullopt;
    }
    for (size_t r = 0; r < keys.size(); ++r)
      for (const auto& player : (*partial)["runs"][r]["players"]) {
        const int id = player.value("player", -1);
        // emplace keeps an entry that is already there, so it->second names the file that brought
        // the player first.
        if (auto [it, fresh] = seen[r].emplace(id, file.string()); !fresh) {
          error = "--merge: player " + std::to_string(id) + " of run " + keys[r]["name"].get<std::string>() +
                  " is in both '" + it->second + "' and '" + file.string() + "'";
          return std::nullopt;
        }
        runs[r]["players"].push_back(player);
      }
  }
  const int players = settings["players"].get<int>();
  for (size_t r = 0; r < keys.size(); ++r) {
    std::string missing;
    int count = 0;
    // Counts every gap but lists five at most: with players 1 and 4 absent the text is "1, 4",
    // with seven absent it is five numbers and ", ...".
    for (int id = 0; id < players; ++id)
      if (!seen[r].count(id) && ++count <= 5) missing += (missing.empty() ? "" : ", ") + std::to_string(id);
    if (count > 0) {
      error = "--merge: " + std::to_string(count) + " of " + std::to_string(players) + " players of run " +
              keys[r]["name"].get<std::string>() + " are missing (" + missing + (count > 5 ? ", ..." : "") +
              "): a shard's report.json is not in '" + dir.string() + "'";
      return std::nullopt;
    }
  }
  return AssembleReport(settings, std::move(runs), std::nullopt);
}

}  // namespace App
