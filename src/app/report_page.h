#pragma once
// The balance report's page: report.json (see report_merge.h) drawn as one
// self-contained HTML file. Every chart is inline SVG (the median as a
// line, the 10-90 % band over players shaded), runs A and B side by side on
// the same scales, and beside each chart a table of the same figures. No
// script, no network, no file beside it needed to read it.
#include <string>

#include <nlohmann/json.hpp>

namespace App {

std::string ReportPage(const nlohmann::ordered_json& report);

}  // namespace App
