#pragma once
// `slicemint report`: the balance report. Plays seeded bot players on all
// cores (the player pool), with one remote configuration or two (A and B,
// --against), gathers each player's series and writes report.json and a
// page of charts beside it. `--shard K/N` plays one slice of the players
// and writes its partial report; `--merge DIR` puts partials together.
#include <optional>
#include <string>

namespace App {

struct ReportArgs {
  std::optional<std::string> outPath;  // the page; report.json goes beside it
  std::string bot = "greedy";
  double hours = 1.0;
  int players = 10;
  std::optional<int> jobs;
  std::optional<std::string> seedText;
  std::optional<std::string> remoteConfig;  // A
  std::optional<std::string> against;       // B
  std::optional<std::string> shardText;
  std::optional<std::string> mergeDir;
  std::optional<std::string> dataDir;  // where the players play
  std::optional<double> every;         // seconds of play between samples
};

int RunReport(const ReportArgs& args);

}  // namespace App
