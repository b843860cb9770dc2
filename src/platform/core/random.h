#pragma once
// The one random source of the game. Seeding it makes a whole run repeatable.
#include <cstdint>
#include <random>

namespace Platform {

class Random {
 public:
  static void InitState(uint64_t seed);
  // Integer in [minInclusive, maxExclusive); min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [min, max].
  static float Range(float min, float max);
  static float value();  // [0, 1]
  static std::mt19937_64& Generator();
};

}  // namespace Platform
