#pragma once
// Shared by the stores' JSON views (the prefs and savefile commands).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A float as the shortest decimal that reads back as the same float, so
// 0.1f prints as 0.1 rather than as the double 0.10000000149011612.
double ShortestDouble(float value);

// UTC ISO-8601 with as many fraction digits as the time needs:
// "2026-12-23T01:40:18Z", "2026-12-23T01:40:18.25Z".
std::string FormatIsoUtc(std::chrono::system_clock::time_point t);

}  // namespace Platform
