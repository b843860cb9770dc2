#pragma once
// report.json: what a run of the balance report leaves beside its page, and
// how partial ones (`--shard K/N`) are put back together.
//
// {"bot", "hours", "players", "seed", "every", ["shard": "K/N",] "runs": [
//   {"name": "A", "config": file name or null, "remoteConfig": its keys or
//    null, "players": [{"player", "seed", "snapshot": {...}, "series": {...}}],
//    "figures": {...}}, ...]}
// A run's figures come from its players in player order, so a merge of
// every shard is the same document as one run of all the players.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace App {

// The whole document from its settings ({"bot", "hours", "players", "seed",
// "every"}) and runs (each {"name", "config", "remoteConfig", "players"});
// the figures are worked out here.
nlohmann::ordered_json AssembleReport(const nlohmann::ordered_json& settings, nlohmann::ordered_json runs,
                                      const std::optional<std::string>& shard);

// Every partial report in DIR (its *.json files and DIR/*/report.json),
// checked to be slices of one report (same settings and configurations,
// no player twice, none missing), merged. nullopt with a message.
std::optional<nlohmann::ordered_json> MergeReports(const std::filesystem::path& dir, std::string& error);

}  // namespace App
