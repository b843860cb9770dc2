#pragma once
// ISO-8601 date-times from the command line: "2026-12-23T10:00:00" (local
// time), with an optional fraction and a "Z" or "+02:00" offset.
#include <chrono>
#include <optional>
#include <string_view>

namespace App {

std::optional<std::chrono::system_clock::time_point> ParseIsoTime(std::string_view text);

}  // namespace App
