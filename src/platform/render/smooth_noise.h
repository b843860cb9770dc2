#pragma once
// Smooth one-dimensional value noise in -1..1: continuous, with a lattice
// spacing of 1 time unit, repeatable for a given channel. Camera shake
// reads a few channels of it.
#include <cstdint>

namespace Platform {

float SmoothNoise(float t, uint32_t channel);

}  // namespace Platform
