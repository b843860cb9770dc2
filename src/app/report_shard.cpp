/*
 * Reads the K/N text of a shard and works out which players belong to it.
 */
#include "app/report_shard.h"

#include <climits>

namespace App {

namespace {

std::optional<int> WholeNumber(const std::string& text) {
  // Nine digits at most, so the value always fits an int. Signs and spaces fail below; leading
  // zeros pass.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<Shard> ParseShard(const std::string& text, std::string& error) {
  const size_t slash = text.find('/');
  const auto index = slash == std::string::npos ? std::nullopt : WholeNumber(text.substr(0, slash));
  const auto count = slash == std::string::npos ? std::nullopt : WholeNumber(text.substr(slash + 1));
  if (!index || !count || *index < 1 || *count < 1 || *index > *count) {
    error = "--shard: '" + text + "' is not K/N with whole numbers 1 <= K <= N (like 2/8)";
    return std::nullopt;
  }
  return Shard{*index, *count};
}

PlayerSlice SliceOf(const Shard& shard, int players) {
  // Neighbouring slices share a bound, so nothing overlaps or is left out: 10 players in 4 slices
  // give 0, 2, 5, 7, 10.
  const auto bound = [&](int k) {
    return static_cast<int>(static_cast<long long>(k) * players / shard.count);
  };
  const int first = bound(shard.index - 1);
  return {first, bound(shard.index) - first};
}

}  // namespace App
