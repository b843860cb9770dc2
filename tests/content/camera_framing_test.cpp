#include "content/camera_framing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../cutting/cutting_fixture.h"
#include "content/cutting_line.h"
#include "merge/incremental_event_controller.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"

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

class CameraFramingLineTest : public CuttingTest::CuttingFixture {};

// The line's own camera starts framed for three columns and steps back once
// per bought expansion, as a reloaded game replays its expansions.
TEST_F(CameraFramingLineTest, TheLineCameraStepsBackWithEachExpansion) {
  Build([](Platform::Scene& s) { BuildCuttingLine(s); });
  Tick();
  auto* camera = scene().FindFirst<Platform::Camera>(true);
  ASSERT_NE(camera, nullptr);
  auto* framing = camera->GetComponent<CameraFraming>();
  ASSERT_NE(framing, nullptr);
  const auto at = [&](int columns) { return FramingPosition(columns, camera->fieldOfView, camera->aspect()); };
  EXPECT_EQ(camera->transform()->position(), at(kGridStartStep));
  for (int k = 1; k <= kPlatformExpansions; ++k) {
    Game::Scripts::Play::IncrementalEventController::OnExpandPlatform.Raise();
    Tick();
    EXPECT_EQ(camera->transform()->position(), at(kGridStartStep + k)) << k;
  }
  EXPECT_EQ(framing->Expansions(), kPlatformExpansions);
}

}  // namespace
}  // namespace Content
