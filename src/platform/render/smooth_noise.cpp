/*
 * Hashes whole-number lattice points to pseudo-random heights and eases between neighbours,
 * keeping no state between calls.
 */
#include "platform/render/smooth_noise.h"

#include <cmath>

namespace Platform {

namespace {
float Lattice(int64_t i, uint32_t channel) {
  uint64_t h = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(channel) * 0xC2B2AE3D27D4EB4Full);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24) * 2.0f - 1.0f;
}
}  // namespace

float SmoothNoise(float t, uint32_t channel) {
  // Floor rather than truncation keeps u in 0..1 below zero: t = -0.25 gives i = -1 and u = 0.75.
  const float f = std::floor(t);
  const int64_t i = static_cast<int64_t>(f);
  const float u = t - f;
  const float s = u * u * (3 - 2 * u);
  return Lattice(i, channel) + (Lattice(i + 1, channel) - Lattice(i, channel)) * s;
}

}  // namespace Platform
