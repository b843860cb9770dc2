/*
 * Turns a report document into one HTML string. ReportPage walks through the sections; for a chart
 * it has PlotsOf pick the lines out of each run's figures, and Chart draws them and adds the
 * table. Chart works out one set of scales over all runs before drawing, and every coordinate goes
 * through Point with those scales, which is what makes the runs comparable by eye. Nothing is kept
 * between calls apart from the constant title map, and the report is only read, so its keys must
 * already be in place.
 */
#include "app/report_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace App {

namespace {

using nlohmann::ordered_json;

// ---------------------------------------------------------------- text

std::string Escape(const std::string& text) {
  // One pass over the characters, so the & of a replacement is not escaped again: "a<b" gives
  // "a&lt;b". The apostrophe stays as it is, so escaped text fits in double-quoted attributes, not
  // single-quoted ones.
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The format must take exactly one double. Text beyond 47 characters is cut by snprintf rather
// than overrunning the buffer.
std::string Format(double value, const char* format = "%.4g") {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A tick label that fits the margin: 28.2K rather than 2.824e+04.
std::string Short(double value) {
  // The unit is chosen by magnitude and the sign stays with the value: -2500000 gives "-2.5M".
  // Below 10000 no unit is added, so 1250 stays "1250".
  const double size = std::fabs(value);
  if (size >= 1e9) return Format(value / 1e9, "%.3g") + "B";
  if (size >= 1e6) return Format(value / 1e6, "%.3g") + "M";
  if (size >= 1e4) return Format(value / 1e3, "%.3g") + "K";
  return Format(value, "%.4g");
}

// ---------------------------------------------------------------- figures

// One line of a chart: the median and the band around it at each x.
struct Line {
  // Empty when the chart has a single line; Table then heads the column with the run name alone.
  std::string label;
  // Parallel lists: entry i of each belongs to x[i]. The drawing code indexes all of them by the
  // size of x, so they must be equally long. BandLine fills them by position, so their order here
  // matters too.
  std::vector<double> x, p10, median, p90;
};
// What one run shows in one chart.
struct Plot {
  std::string run;
  // May be empty, or hold lines without points; PlotSvg shows its notice in both cases.
  std::vector<Line> lines;
};

// An entry that is not a number, null included, makes get throw.
std::vector<double> Numbers(const ordered_json& list, double scale = 1) {
  std::vector<double> out;
  for (const auto& v : list) out.push_back(v.get<double>() * scale);
  return out;
}

// A band of report.json, its times in minutes.
Line BandLine(const std::string& label, const ordered_json& band) {
  // Only t is scaled: a sample at 90 s lands at x = 1.5, while the values keep their unit.
  return {label, Numbers(band["t"], 1.0 / 60), Numbers(band["p10"]), Numbers(band["median"]), Numbers(band["p90"])};
}

// A milestone list, its seconds in minutes.
Line MilestoneLine(const std::string& label, const ordered_json& list) {
  // The other way round from BandLine: here x is a level or a count and stays as it is, while the
  // three values are times and are divided by 60.
  Line line{label, {}, {}, {}, {}};
  for (const auto& m : list) {
    line.x.push_back(m["x"].get<double>());
    line.p10.push_back(m["p10"].get<double>() / 60);
    line.median.push_back(m["median"].get<double>() / 60);
    line.p90.push_back(m["p90"].get<double>() / 60);
  }
  return line;
}

// ---------------------------------------------------------------- drawing

constexpr int kWidth = 400, kHeight = 240, kLeft = 58, kRight = 12, kTop = 14, kBottom = 36;
constexpr const char* kColours[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b", "#e377c2"};

// An interval that Take widens to hold each value it is given; it never shrinks.
struct Range {
  double low = 0, high = 1;
  void Take(double v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // Used as a divisor in Point, so an empty or inside-out range counts as 1 wide.
  double Span() const { return high > low ? high - low : 1; }
};

// x starts inside out, so that the first value taken becomes both ends. y starts at 0 to 0, so
// zero is always on the vertical axis.
struct Scales {
  Range x{1e300, -1e300}, y{0, 0};
};

// Takes in all lines of all runs, so that the plots of one chart share their axes.
Scales ScalesOf(const std::vector<Plot>& plots) {
  Scales s;
  bool any = false;
  for (const auto& plot : plots)
    for (const auto& line : plot.lines) {
      for (double v : line.x) s.x.Take(v), any = true;
      for (double v : line.p90) s.y.Take(v);
      for (double v : line.median) s.y.Take(v);
      for (double v : line.p10) s.y.Take(v);
    }
  // Without a single point x is still inside out at 1e300 and must be replaced before anything is
  // drawn.
  if (!any) s.x = {0, 1};
  // One distinct x, say level 2 alone, would give an axis of no width; it becomes 2 to 3. In the
  // same way a y range of only zeros becomes 0 to 1.
  if (s.x.high == s.x.low) s.x.high = s.x.low + 1;
  if (s.y.high == s.y.low) s.y.high = s.y.low + 1;
  return s;
}

// Maps a value pair to "px,py" inside the 330 x 190 plot area. With x from 0 to 60 and y from 0 to
// 100, the pair (30, 50) gives "223.0,109.0". Axes and LineSvg split the text at the comma, so the
// format must stay this way.
std::string Point(const Scales& s, double x, double y) {
  const double px = kLeft + (x - s.x.low) / s.x.Span() * (kWidth - kLeft - kRight);
  // SVG counts y downwards, hence the subtraction from the bottom edge.
  const double py = kHeight - kBottom - (y - s.y.low) / s.y.Span() * (kHeight - kTop - kBottom);
  return Format(px, "%.1f") + "," + Format(py, "%.1f");
}

std::string Axes(const Scales& s, const std::string& xLabel, const std::string& yLabel) {
  std::string svg;
  const int bottom = kHeight - kBottom;
  svg += "<line x1=\"" + std::to_string(kLeft) + "\" y1=\"" + std::to_string(bottom) + "\" x2=\"" +
         std::to_string(kWidth - kRight) + "\" y2=\"" + std::to_string(bottom) + "\" class=\"axis\"/>";
  svg += "<line x1=\"" + std::to_string(kLeft) + "\" y1=\"" + std::to_string(kTop) + "\" x2=\"" +
         std::to_string(kLeft) + "\" y2=\"" + std::to_string(bottom) + "\" class=\"axis\"/>";
  for (int i = 0; i <= 4; ++i) {
    // Five ticks at the quarters of each range, both ends included: 0 to 200 gives 0, 50, 100, 150
    // and 200.
    const double xv = s.x.low + s.x.Span() * i / 4, yv = s.y.low + s.y.Span() * i / 4;
    const std::string xp = Point(s, xv, s.y.low), yp = Point(s, s.x.low, yv);
    // Only one half of each point is wanted: the x of a tick on the horizontal axis, the y of one
    // on the vertical axis.
    const std::string xpx = xp.substr(0, xp.find(',')), ypy = yp.substr(yp.find(',') + 1);
    svg += "<text x=\"" + xpx + "\" y=\"" + std::to_string(bottom + 14) + "\" class=\"tick\" text-anchor=\"middle\">" +
           Short(xv) + "</text>";
    svg += "<text x=\"" + std::to_string(kLeft - 4) + "\" y=\"" + ypy + "\" class=\"tick\" text-anchor=\"end\">" +
           Short(yv) + "</text>";
    svg += "<line x1=\"" + std::to_string(kLeft) + "\" y1=\"" + ypy + "\" x2=\"" + std::to_string(kWidth - kRight) +
           "\" y2=\"" + ypy + "\" class=\"grid\"/>";
  }
  svg += "<text x=\"" + std::to_string((kLeft + kWidth) / 2) + "\" y=\"" + std::to_string(kHeight - 4) +
         "\" class=\"label\" text-anchor=\"middle\">" + Escape(xLabel) + "</text>";
  // The rotation turns about the text's own anchor (12, 109), so the label stays centred beside
  // the axis.
  svg += "<text x=\"12\" y=\"" + std::to_string(kTop + (bottom - kTop) / 2) + "\" class=\"label\" text-anchor=\"middle\" "
         "transform=\"rotate(-90 12 " + std::to_string(kTop + (bottom - kTop) / 2) + ")\">" + Escape(yLabel) + "</text>";
  return svg;
}

// Returns the shaded band first and the median after it, since SVG paints later elements on top.
std::string LineSvg(const Scales& s, const Line& line, const char* colour) {
  if (line.x.empty()) return "";
  std::string band, median;
  for (size_t i = 0; i < line.x.size(); ++i) band += Point(s, line.x[i], line.p90[i]) + " ";
  // Back along the lower edge, right to left, so that the polygon closes around the band instead
  // of crossing itself. The test comes before the decrement because size_t cannot go below 0.
  for (size_t i = line.x.size(); i-- > 0;) band += Point(s, line.x[i], line.p10[i]) + " ";
  for (size_t i = 0; i < line.x.size(); ++i) median += Point(s, line.x[i], line.median[i]) + " ";
  std::string svg = "<polygon class=\"band\" fill=\"" + std::string(colour) + "\" points=\"" + band + "\"/>";
  svg += "<polyline class=\"median\" stroke=\"" + std::string(colour) + "\" points=\"" + median + "\"/>";
  // Short lists, such as milestones, get a dot per point; a single point would not show as a
  // polyline at all. Dense time series go without dots.
  if (line.x.size() <= 40)
    for (size_t i = 0; i < line.x.size(); ++i) {
      const std::string p = Point(s, line.x[i], line.median[i]);
      svg += "<circle r=\"2.5\" fill=\"" + std::string(colour) + "\" cx=\"" + p.substr(0, p.find(',')) + "\" cy=\"" +
             p.substr(p.find(',') + 1) + "\"/>";
    }
  return svg;
}

std::string PlotSvg(const Scales& s, const Plot& plot, const std::string& xLabel, const std::string& yLabel) {
  std::string svg = "<figure class=\"plot\"><figcaption>" + Escape(plot.run) + "</figcaption>";
  svg += "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
         "\" height=\"" + std::to_string(kHeight) + "\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
         std::to_string(kHeight) + "\" role=\"img\">";
  svg += Axes(s, xLabel, yLabel);
  bool empty = true;
  for (size_t i = 0; i < plot.lines.size(); ++i) {
    // Colours go by position and wrap after seven, so the eighth line looks like the first. The
    // legend below uses the same index and must keep doing so.
    svg += LineSvg(s, plot.lines[i], kColours[i % std::size(kColours)]);
    empty = empty && plot.lines[i].x.empty();
  }
  // Axes are drawn even then, so an empty plot keeps its place and size beside the other runs.
  if (empty)
    svg += "<text x=\"" + std::to_string(kWidth / 2) + "\" y=\"" + std::to_string(kHeight / 2) +
           "\" class=\"label\" text-anchor=\"middle\">no player got here</text>";
  svg += "</svg>";
  if (plot.lines.size() > 1) {
    svg += "<div class=\"legend\">";
    for (size_t i = 0; i < plot.lines.size(); ++i)
      svg += "<span><i style=\"background:" + std::string(kColours[i % std::size(kColours)]) + "\"></i>" +
             Escape(plot.lines[i].label) + "</span>";
    svg += "</div>";
  }
  return svg + "</figure>";
}

// The same figures as a table: a row per x, per run and line "median
// (10 %-90 %)".
std::string Table(const std::vector<Plot>& plots, const std::string& xLabel) {
  // The union of x over all runs and lines; the set sorts it and drops duplicates, which gives the
  // rows.
  std::set<double> xs;
  for (const auto& plot : plots)
    for (const auto& line : plot.lines) xs.insert(line.x.begin(), line.x.end());
  std::string html = "<div class=\"table\"><table><thead><tr><th>" + Escape(xLabel) + "</th>";
  for (const auto& plot : plots)
    for (const auto& line : plot.lines)
      html += "<th>" + Escape(plot.run + (line.label.empty() ? "" : " " + line.label)) + "<br><small>median (10-90 %)</small></th>";
  html += "</tr></thead><tbody>";
  for (double x : xs) {
    html += "<tr><td>" + Format(x, "%.4g") + "</td>";
    for (const auto& plot : plots)
      for (const auto& line : plot.lines) {
        // Comparing doubles exactly works here, because every x in the set was copied from one of
        // these lines.
        const auto at = std::find(line.x.begin(), line.x.end(), x);
        if (at == line.x.end()) {
          // This line has no figure at that x, for example a level that nobody in this run
          // reached.
          html += "<td>-</td>";
          continue;
        }
        const size_t i = static_cast<size_t>(at - line.x.begin());
        html += "<td>" + Format(line.median[i], "%.6g") + " <small>(" + Format(line.p10[i], "%.6g") + "-" +
                Format(line.p90[i], "%.6g") + ")</small></td>";
      }
    html += "</tr>";
  }
  return html + "</tbody></table></div>";
}

std::string Chart(const std::string& id, const std::string& title, const std::string& note,
                  const std::vector<Plot>& plots, const std::string& xLabel, const std::string& yLabel) {
  // Worked out once for all plots. Doing it per plot would give each run its own axes.
  const Scales scales = ScalesOf(plots);
  std::string html = "<section class=\"chart\" id=\"" + Escape(id) + "\"><h2>" + Escape(title) + "</h2>";
  if (!note.empty()) html += "<p class=\"note\">" + Escape(note) + "</p>";
  html += "<div class=\"figure\"><div class=\"plots\">";
  for (const auto& plot : plots) html += PlotSvg(scales, plot, xLabel, yLabel);
  html += "</div>" + Table(plots, xLabel) + "</div></section>\n";
  return html;
}

// ---------------------------------------------------------------- sections

std::string RunName(const ordered_json& run) {
  const std::string name = run["name"].get<std::string>();
  // The config entry must exist, but may be null; a run without a file name is shown as built-in.
  return run["config"].is_string() ? name + " (" + run["config"].get<std::string>() + ")" : name + " (built-in)";
}

// Calls make once per run with that run's figures and keeps only the lines it returns. The calls
// are over before PlotsOf returns, so a lambda may capture the caller's locals by reference.
template <class Make>
std::vector<Plot> PlotsOf(const ordered_json& runs, Make make) {
  std::vector<Plot> plots;
  for (const auto& run : runs) plots.push_back({RunName(run), make(run["figures"])});
  return plots;
}

// The names under `key` of every run's figures, in first-seen order.
std::vector<std::string> Names(const ordered_json& runs, const char* key) {
  // Taken over all runs, so that a name found only in run B still gets its chart or line. The
  // linear search keeps first-seen order, which a set would lose.
  std::vector<std::string> names;
  for (const auto& run : runs)
    for (const auto& [name, value] : run["figures"][key].items())
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  return names;
}

// Keyed by the income names in the figures. A name that is not listed is shown as it stands, so a
// new source works without an entry here.
const std::map<std::string, std::string>& SourceTitles() {
  static const std::map<std::string, std::string> titles{
      {"cutCoins", "cut coins"}, {"customers", "customers"}, {"offline", "offline earnings"},
      {"lottery", "lottery"},    {"boosts", "boosts (the doubled part)"}, {"other", "other (first-run money)"}};
  return titles;
}

std::string FinalTable(const ordered_json& runs) {
  std::string html = "<section class=\"chart\" id=\"final\"><h2>At the end of play</h2><div class=\"table\"><table>"
                     "<thead><tr><th>figure</th>";
  for (const auto& run : runs) html += "<th>" + Escape(RunName(run)) + "<br><small>median (10-90 %)</small></th>";
  html += "</tr></thead><tbody>";
  // Fixed keys, and each must be present in the "final" figures of every run with median, p10 and
  // p90.
  for (const char* key : {"money", "coinLevel", "platform"}) {
    html += "<tr><td>" + std::string(key) + "</td>";
    for (const auto& run : runs) {
      const auto& stat = run["figures"]["final"][key];
      html += "<td>" + Format(stat["median"].get<double>(), "%.6g") + " <small>(" +
              Format(stat["p10"].get<double>(), "%.6g") + "-" + Format(stat["p90"].get<double>(), "%.6g") +
              ")</small></td>";
    }
    html += "</tr>";
  }
  return html + "</tbody></table></div></section>\n";
}

// A row per offer and three columns per run. The rows are collected from all runs first, so the
// columns line up even when the runs saw different offers.
std::string OffersByKind(const ordered_json& runs) {
  std::string html = "<div class=\"table\"><table><thead><tr><th>offer</th>";
  for (const auto& run : runs)
    for (const char* event : {"shown", "claimed", "declined"})
      html += "<th>" + Escape(run["name"].get<std::string>()) + " " + event + "<br><small>median (10-90 %)</small></th>";
  html += "</tr></thead><tbody>";
  std::vector<std::string> kinds;
  for (const auto& run : runs)
    for (const auto& entry : run["figures"]["offers"]["byOffer"])
      if (std::find(kinds.begin(), kinds.end(), entry["offer"]) == kinds.end()) kinds.push_back(entry["offer"]);
  for (const std::string& kind : kinds) {
    html += "<tr><td>" + Escape(kind) + "</td>";
    for (const auto& run : runs) {
      // Points into the report, which outlives this loop; it stays null when the run has no entry
      // for the offer.
      const ordered_json* found = nullptr;
      for (const auto& entry : run["figures"]["offers"]["byOffer"])
        if (entry["offer"] == kind) found = &entry;
      // An offer this run does not list is printed as 0, not "-": it came up no times, which is a
      // count and not a gap.
      for (const char* event : {"shown", "claimed", "declined"})
        html += found ? "<td>" + Format((*found)[event]["median"].get<double>()) + " <small>(" +
                            Format((*found)[event]["p10"].get<double>()) + "-" +
                            Format((*found)[event]["p90"].get<double>()) + ")</small></td>"
                      : "<td>0</td>";
    }
    html += "</tr>";
  }
  return html + "</tbody></table></div>";
}

// The drawing code relies on these class names: without .median a polyline would be filled black,
// and without .axis and .grid those lines have no stroke and vanish. The text must not contain a
// closing parenthesis followed by a double quote, which would end the raw string.
constexpr const char* kStyle = R"(
body{font:14px/1.4 "DejaVu Sans",sans-serif;margin:24px;color:#222;background:#fff}
h1{font-size:22px;margin:0 0 4px}h2{font-size:17px;margin:28px 0 6px}
.note{color:#555;margin:0 0 6px}.settings{color:#444}
.figure{display:flex;flex-wrap:wrap;gap:16px;align-items:flex-start}
.plots{display:flex;flex-wrap:wrap;gap:12px}.plot{margin:0}
figcaption{font-weight:bold;font-size:13px}
.chart{background:#fafafa}.axis{stroke:#333;stroke-width:1}.grid{stroke:#ddd;stroke-width:.5}
.tick{font-size:10px;fill:#444}.label{font-size:11px;fill:#222}
.band{fill-opacity:.18;stroke:none}.median{fill:none;stroke-width:2}
.legend span{margin-right:12px;font-size:12px}.legend i{display:inline-block;width:10px;height:10px;margin-right:4px}
.table{max-height:270px;overflow:auto;border:1px solid #ddd}
table{border-collapse:collapse;font-size:12px}th,td{padding:2px 8px;text-align:right;border-bottom:1px solid #eee}
th{position:sticky;top:0;background:#f0f0f0}small{color:#666}
)";

}  // namespace

std::string ReportPage(const ordered_json& report) {
  // A const reference, so looking up a key cannot add one; in return each key read with [] must
  // exist.
  const ordered_json& runs = report["runs"];
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                     "<link rel=\"icon\" href=\"data:,\"><title>slicemint balance report</title><style>";
  html += kStyle;
  html += "</style></head><body>\n<h1>slicemint balance report</h1>\n<p class=\"settings\">";
  // The seed is written with dump, as its JSON text, so no number type has to be chosen for it.
  // The shard is named only when the report has one, which a merged report does not.
  html += "Bot <b>" + Escape(report["bot"].get<std::string>()) + "</b>, " +
          Format(report["hours"].get<double>(), "%.4g") + " hours of play, " +
          std::to_string(report["players"].get<int>()) + " players (seeds " + report["seed"].dump() + " on), a sample every " +
          Format(report["every"].get<double>(), "%.4g") + " s" +
          (report.contains("shard") ? ", shard " + Escape(report["shard"].get<std::string>()) : "") +
          ". Lines are the median over players, the shaded band holds the middle 80 % (10 % to 90 %).</p>\n";

  html += Chart("money", "Money over time", "", PlotsOf(runs, [](const ordered_json& f) {
                  return std::vector<Line>{BandLine("", f["money"])};
                }), "minutes of play", "money");
  // One chart per income source found in any run.
  for (const std::string& source : Names(runs, "income")) {
    const auto title = SourceTitles().count(source) ? SourceTitles().at(source) : source;
    html += Chart("income-" + source, "Income per minute: " + title, "", PlotsOf(runs, [&](const ordered_json& f) {
                    // A run without this source returns no lines, so its plot stays in the row
                    // with the notice in it.
                    return f["income"].contains(source) ? std::vector<Line>{BandLine("", f["income"][source])}
                                                        : std::vector<Line>{};
                  }), "minutes of play", "money per minute");
  }
  html += Chart("coin-level", "Highest coin level over time", "", PlotsOf(runs, [](const ordered_json& f) {
                  return std::vector<Line>{BandLine("", f["coinLevel"])};
                }), "minutes of play", "coin level");
  html += Chart("coin-level-times", "Time to reach each coin level", "Over the players who reached it.",
                PlotsOf(runs, [](const ordered_json& f) {
                  return std::vector<Line>{MilestoneLine("", f["coinLevelTimes"])};
                }), "coin level", "minutes");
  html += Chart("platform-times", "Time to reach each platform size", "Size in slots; over the players who reached it.",
                PlotsOf(runs, [](const ordered_json& f) {
                  return std::vector<Line>{MilestoneLine("", f["platformTimes"])};
                }), "platform size (slots)", "minutes");
  // Fixed before drawing, so that the n-th line is the same upgrade, in the same colour, in every
  // run.
  const std::vector<std::string> upgrades = Names(runs, "upgradeTimes");
  html += Chart("upgrade-times", "Upgrade purchase times", "When the n-th purchase of each upgrade was made.",
                PlotsOf(runs, [&](const ordered_json& f) {
                  std::vector<Line> lines;
                  for (const std::string& name : upgrades)
                    lines.push_back(MilestoneLine(name, f["upgradeTimes"].value(name, ordered_json::array())));
                  return lines;
                }), "purchase number", "minutes");
  std::string offers = Chart("offers", "Offers shown, claimed and declined", "Counted from the start of play.",
                             PlotsOf(runs, [](const ordered_json& f) {
                               std::vector<Line> lines;
                               for (const char* event : {"shown", "claimed", "declined"})
                                 lines.push_back(BandLine(event, f["offers"]["overTime"][event]));
                               return lines;
                             }), "minutes of play", "offers");
  // The per-offer totals belong to the same section.
  offers.insert(offers.rfind("</section>"), "<h3>Per offer, over the whole run</h3>" + OffersByKind(runs));
  html += offers;
  html += FinalTable(runs);
  return html + "</body></html>\n";
}

}  // namespace App
