/*
 * Draws every number from one shared generator, seeded from the system's random device until
 * InitState reseeds it.
 */
#include "platform/core/random.h"

namespace Platform {

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 gen(std::random_device{}());
  return gen;
}

void Random::InitState(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2. An
  // empty range returns earlier without advancing the generator.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Generator());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> d(0.0f, 1.0f);
  return min + (max - min) * d(Generator());
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace Platform
