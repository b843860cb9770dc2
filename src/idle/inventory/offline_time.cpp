/*
 * Converts a save time to and from text by shifting between the 1970 and year 1 epochs, and
 * measures the gap between two moments. Writing sets the kind bits and reading masks them off, so
 * both must agree on where the ticks end.
 */
#include "idle/inventory/offline_time.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>

namespace TovmarGame::IdleSystem::OfflineTime {

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
// 0001-01-01 to 1970-01-01 in ticks.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// 9999-12-31 23:59:59.9999999, the last tick a date-time can hold.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr uint64_t kKindShift = 62;
constexpr uint64_t kUtcKind = uint64_t{1} << kKindShift;
constexpr uint64_t kTicksMask = kUtcKind - 1;

}  // namespace

// 1970-01-01 gives 621355968000000000 ticks and, with the kind bit added, the text
// "5233041986427387904". A time before year 1 is written as tick 0.
std::string ToBinaryText(Platform::DateTime time) {
  const int64_t ticks = std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count() + kUnixEpochTicks;
  const uint64_t binary = static_cast<uint64_t>(ticks < 0 ? 0 : ticks) | kUtcKind;
  return std::to_string(static_cast<int64_t>(binary));
}

std::optional<Platform::DateTime> FromBinaryText(std::string_view text) {
  int64_t binary = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, binary);
  // Parsing stops at the first character that is no digit, so "12x" is caught by the end check; a
  // number too large for 64 bits sets the error code.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  // Whatever the kind, the low bits are the ticks.
  const int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(binary) & kTicksMask);
  // The 62 low bits reach about 4.6e18, well past the last valid tick.
  if (ticks > kMaxTicks) return std::nullopt;
  const auto sinceEpoch = std::chrono::duration_cast<Platform::DateTime::duration>(Ticks(ticks - kUnixEpochTicks));
  return Platform::DateTime(sinceEpoch);
}

int WholeSecondsBetween(Platform::DateTime from, Platform::DateTime to) {
  if (to <= from) return 0;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(to - from).count();
  return seconds > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(seconds);
}

}  // namespace TovmarGame::IdleSystem::OfflineTime
