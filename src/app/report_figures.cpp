#include "app/report_figures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace App {

namespace {

using nlohmann::ordered_json;

// Shown to the thousandth: enough for money in cents and times in ms, and
// the same text on every machine.
double Round(double value) { return std::round(value * 1000.0) / 1000.0; }

ordered_json Stat(const std::vector<double>& values) {
  return {{"p10", Round(Percentile(values, 0.1))},
          {"median", Round(Percentile(values, 0.5))},
          {"p90", Round(Percentile(values, 0.9))}};
}

const ordered_json& Samples(const ordered_json& player) { return player["series"]["samples"]; }

// The sample times of the run: those of the player with the fewest (every
// player of a run plays the same hours, so they all have the same).
std::vector<double> SampleTimes(const ordered_json& players) {
  std::vector<double> times;
  bool first = true;
  for (const auto& player : players) {
    const auto& samples = Samples(player);
    if (first || samples.size() < times.size()) {
      times.clear();
      for (const auto& sample : samples) times.push_back(sample["t"].get<double>());
      first = false;
    }
  }
  return times;
}

// A band over the sample times of `value(player, sample index)`.
ordered_json Band(const ordered_json& players, const std::vector<double>& times,
                  const std::function<double(const ordered_json&, size_t)>& value) {
  ordered_json band = {{"t", times}, {"p10", ordered_json::array()}, {"median", ordered_json::array()},
                       {"p90", ordered_json::array()}};
  for (size_t i = 0; i < times.size(); ++i) {
    std::vector<double> values;
    for (const auto& player : players) values.push_back(value(player, i));
    const ordered_json stat = Stat(values);
    for (const char* key : {"p10", "median", "p90"}) band[key].push_back(stat[key]);
  }
  return band;
}

// Money earned from a source per minute of play, between a sample and the
// one before it (the first from the start of play).
ordered_json IncomeBand(const ordered_json& players, const std::vector<double>& times, const std::string& source) {
  return Band(players, times, [&source](const ordered_json& player, size_t i) {
    const auto& samples = Samples(player);
    const double now = samples[i]["income"].value(source, 0.0);
    const double before = i > 0 ? samples[i - 1]["income"].value(source, 0.0) : 0.0;
    const double minutes = (samples[i]["t"].get<double>() - (i > 0 ? samples[i - 1]["t"].get<double>() : 0.0)) / 60.0;
    return minutes > 0 ? (now - before) / minutes : 0.0;
  });
}

// first[x] = the seconds it took each player to reach x, for those who did.
using Reached = std::map<int, std::vector<double>>;

ordered_json Milestones(const Reached& reached) {
  ordered_json list = ordered_json::array();
  for (const auto& [x, seconds] : reached) {
    ordered_json entry = {{"x", x}, {"reached", seconds.size()}};
    entry.update(Stat(seconds));
    list.push_back(std::move(entry));
  }
  return list;
}

// The first time each level (or size) was reached. With `steps`, a jump of
// two levels at once reaches the one skipped at the same moment; platform
// sizes grow by whole rows and are only the ones seen.
ordered_json FirstReached(const ordered_json& players, const char* list, const char* key, bool steps) {
  Reached reached;
  for (const auto& player : players) {
    std::map<int, double> first;
    bool any = false;
    int below = 0;
    for (const auto& entry : player["series"][list]) {
      const int x = entry[key].get<int>();
      const int from = steps && any ? below + 1 : x;
      for (int level = from; level <= x; ++level) first.emplace(level, entry["t"].get<double>());
      below = any ? std::max(below, x) : x;
      any = true;
    }
    for (const auto& [x, t] : first) reached[x].push_back(t);
  }
  return Milestones(reached);
}

ordered_json UpgradeTimes(const ordered_json& players) {
  std::map<std::string, Reached> byUpgrade;
  for (const auto& player : players) {
    std::map<std::string, int> count;
    for (const auto& bought : player["series"]["upgrades"])
      byUpgrade[bought["upgrade"].get<std::string>()][++count[bought["upgrade"].get<std::string>()]].push_back(
          bought["t"].get<double>());
  }
  ordered_json upgrades = ordered_json::object();
  for (const auto& [name, reached] : byUpgrade) upgrades[name] = Milestones(reached);
  return upgrades;
}

constexpr const char* kOfferEvents[] = {"shown", "claimed", "declined"};

// Offers shown, claimed and declined up to each sample, and per offer kind
// over the whole run.
ordered_json OfferFigures(const ordered_json& players, const std::vector<double>& times) {
  ordered_json offers = ordered_json::object();
  for (const char* event : kOfferEvents)
    offers[event] = Band(players, times, [event, &times](const ordered_json& player, size_t i) {
      double count = 0;
      for (const auto& offer : player["series"]["offers"])
        if (offer["event"] == event && offer["t"].get<double>() <= times[i]) ++count;
      return count;
    });
  std::set<std::string> kinds;
  for (const auto& player : players)
    for (const auto& offer : player["series"]["offers"]) kinds.insert(offer["offer"].get<std::string>());
  ordered_json byKind = ordered_json::array();
  for (const std::string& kind : kinds) {
    ordered_json entry = {{"offer", kind}};
    for (const char* event : kOfferEvents) {
      std::vector<double> counts;
      for (const auto& player : players)
        counts.push_back(static_cast<double>(std::count_if(
            player["series"]["offers"].begin(), player["series"]["offers"].end(),
            [&](const auto& offer) { return offer["offer"] == kind && offer["event"] == event; })));
      entry[event] = Stat(counts);
    }
    byKind.push_back(std::move(entry));
  }
  return {{"overTime", std::move(offers)}, {"byOffer", std::move(byKind)}};
}

// Income sources in the order the samples name them.
std::vector<std::string> Sources(const ordered_json& players) {
  std::vector<std::string> sources;
  for (const auto& player : players)
    for (const auto& sample : Samples(player))
      for (const auto& [name, value] : sample["income"].items())
        if (std::find(sources.begin(), sources.end(), name) == sources.end()) sources.push_back(name);
  return sources;
}

ordered_json Final(const ordered_json& players) {
  ordered_json final = ordered_json::object();
  for (const char* key : {"money", "coinLevel", "platform"}) {
    std::vector<double> values;
    for (const auto& player : players)
      if (!Samples(player).empty()) values.push_back(Samples(player).back()[key].get<double>());
    final[key] = Stat(values);
  }
  return final;
}

}  // namespace

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double at = share * static_cast<double>(values.size() - 1);
  const size_t below = static_cast<size_t>(std::floor(at));
  const size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

ordered_json ReportFigures(const ordered_json& players) {
  const std::vector<double> times = SampleTimes(players);
  ordered_json income = ordered_json::object();
  for (const std::string& source : Sources(players)) income[source] = IncomeBand(players, times, source);
  return {{"players", players.size()},
          {"money", Band(players, times, [](const ordered_json& p, size_t i) { return Samples(p)[i]["money"].get<double>(); })},
          {"income", std::move(income)},
          {"coinLevel",
           Band(players, times, [](const ordered_json& p, size_t i) { return Samples(p)[i]["coinLevel"].get<double>(); })},
          {"coinLevelTimes", FirstReached(players, "coinLevels", "level", true)},
          {"platformTimes", FirstReached(players, "platformSizes", "size", false)},
          {"upgradeTimes", UpgradeTimes(players)},
          {"offers", OfferFigures(players, times)},
          {"final", Final(players)}};
}

}  // namespace App
