#pragma once
// The balance report's figures: many players' series (SeriesRecorder) ->
// the median and the 10-90 % band over players of every chart the page
// draws. Plain JSON in, plain JSON out, so a merge of shards and one run of
// all players give the same figures from the same series.
//
// A band: {"t": [s...], "p10": [...], "median": [...], "p90": [...]}.
// A milestone list: [{"x": level or purchase number, "reached": players,
// "p10", "median", "p90"}] of the seconds of play it took, over the players
// who reached it.
#include <vector>

#include <nlohmann/json.hpp>

namespace App {

// The value below which `share` (0..1) of `values` lie, interpolated
// between neighbours; 0 for none.
double Percentile(std::vector<double> values, double share);

// Every figure of one run: `players` is a list of {"player", "series"} in
// player order.
nlohmann::ordered_json ReportFigures(const nlohmann::ordered_json& players);

}  // namespace App
