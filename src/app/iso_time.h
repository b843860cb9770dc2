#pragma once
// ISO-8601 date-times from the command line: "2026-12-23T10:00:00" (local
// time), with an optional fraction and a "Z" or "+02:00" offset.
#include <chrono>
#include <optional>
#include <string_view>

namespace App {

// The years a game clock is set to; outside them the clock's nanoseconds
// would overflow (past 2262) or offline times would be negative.
constexpr int kMinIsoYear = 1970;
constexpr int kMaxIsoYear = 2200;
// Real zones lie from -12:00 to +14:00.
constexpr int kMaxOffsetMinutes = 14 * 60;

// Nothing for a malformed text, a date that does not exist (2024-02-30), a
// year outside the range above or an offset beyond +-14:00.
std::optional<std::chrono::system_clock::time_point> ParseIsoTime(std::string_view text);

}  // namespace App
