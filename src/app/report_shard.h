#pragma once
// `report --shard K/N`: the K-th of N slices of the players, so N machines
// (or N jobs of a job runner) each play one slice and a merge puts the
// partial reports back together.
#include <optional>
#include <string>

namespace App {

struct Shard {
  int index = 1;  // K, from 1
  int count = 1;  // N
};

// "K/N" with 1 <= K <= N, whole numbers in decimal digits; nullopt with a
// message for anything else.
std::optional<Shard> ParseShard(const std::string& text, std::string& error);

// The players [first, first + count) of slice K of `players`: contiguous
// and as even as can be, so the slices cover every player once.
struct PlayerSlice {
  int first = 0;
  int count = 0;
};
PlayerSlice SliceOf(const Shard& shard, int players);

}  // namespace App
