#include "content/camera_framing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/cutting_line.h"

namespace Content {
namespace {

constexpr float kFov = 60.0f;
constexpr float kPortrait = 540.0f / 960.0f;

// Screen fraction from the top at which a point of the grid's plane shows.
float ScreenFraction(const Platform::Vector3& camera, float y) {
  const float depth = camera.z - kGridOrigin.z;
  const float half = depth * std::tan(kFov * 0.5f * 3.14159265f / 180.0f);
  return 0.5f - (y - camera.y) / (2 * half);
}

TEST(CameraFramingTest, EveryPlatformSizeFitsBetweenTheBars) {
  const FramingArea area;
  float lastDepth = 0;
  for (int columns = kGridStartStep; columns <= kGridStartStep + kPlatformExpansions; ++columns) {
    const Platform::Vector3 p = FramingPosition(columns, kFov, kPortrait);
    const float peak = kKnifePeakHeight + kGridYInterval * static_cast<float>(columns - kGridStartStep);
    const float topRow = kGridOrigin.y + kGridYInterval * static_cast<float>(columns - 1);
    EXPECT_GE(ScreenFraction(p, peak), area.top) << columns;
    EXPECT_GE(ScreenFraction(p, topRow), area.top) << columns;
    EXPECT_LE(ScreenFraction(p, -0.15f), area.bottom) << columns;  // coins sagging on the rope
    // Centred on the grid, and further away for every larger grid.
    EXPECT_FLOAT_EQ(p.x, kGridOrigin.x + kGridXInterval * static_cast<float>(columns - 1) * 0.5f);
    EXPECT_GT(p.z, lastDepth) << columns;
    lastDepth = p.z;
  }
}

TEST(CameraFramingTest, SizesOutsideThePlatformsClamp) {
  const auto smallest = FramingPosition(kGridStartStep, kFov, kPortrait);
  const auto largest = FramingPosition(kGridStartStep + kPlatformExpansions, kFov, kPortrait);
  EXPECT_EQ(FramingPosition(0, kFov, kPortrait), smallest);
  EXPECT_EQ(FramingPosition(99, kFov, kPortrait), largest);
}

TEST(CameraFramingTest, AWideScreenIsHeightBoundAndATallOneWidthBound) {
  // A landscape window needs no more distance than a portrait one; a very
  // narrow one needs more, so the chute and the last column stay in sight.
  const float portrait = FramingPosition(12, kFov, kPortrait).z;
  EXPECT_LE(FramingPosition(12, kFov, 16.0f / 9.0f).z, portrait);
  EXPECT_GT(FramingPosition(12, kFov, 0.2f).z, portrait);
}

}  // namespace
}  // namespace Content
