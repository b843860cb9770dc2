#include "platform/backends/sdl/triangle_raster.h"

#include <gtest/gtest.h>

namespace Platform::Sdl {
namespace {

class TriangleRasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buffer.Resize(64, 64);
    buffer.Clear({0, 0, 0, 1});
  }
  void Add(Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc) {
    vertices.push_back({a, ca});
    vertices.push_back({b, cb});
    vertices.push_back({c, cc});
  }
  void Draw() { buffer.FillTriangles(vertices.data(), vertices.size()); }
  PixelBuffer buffer;
  std::vector<RenderVertex> vertices;
};

TEST_F(TriangleRasterTest, TrianglesSharingAnEdgeCoverEachPixelOnce) {
  const Color half{1, 1, 1, 0.5f};
  Add({8, 8}, {40, 8}, {40, 40}, half, half, half);
  Add({8, 8}, {40, 40}, {8, 40}, half, half, half);
  Draw();
  for (int y = 8; y < 40; ++y)
    for (int x = 8; x < 40; ++x) ASSERT_NEAR(buffer.At(x, y).r, 0.5f, 0.01f) << x << "," << y << " blended twice or missed";
  EXPECT_EQ(buffer.At(40, 20).r, 0.0f) << "right edge excluded";
  EXPECT_EQ(buffer.At(20, 40).r, 0.0f) << "bottom edge excluded";
  EXPECT_EQ(buffer.At(20, 20).a, 1.0f) << "blending keeps the picture opaque";
}

TEST_F(TriangleRasterTest, CornerColoursBlendAcrossTheTriangle) {
  // A glow's slice: opaque red at the centre, transparent at the rim.
  Add({0, 32}, {64, 0}, {64, 64}, {1, 0, 0, 1}, {1, 0, 0, 0}, {1, 0, 0, 0});
  Draw();
  EXPECT_GT(buffer.At(2, 32).r, 0.9f);
  EXPECT_NEAR(buffer.At(32, 32).r, 0.5f, 0.03f);
  EXPECT_LT(buffer.At(62, 32).r, 0.05f);
}

TEST_F(TriangleRasterTest, OffsetScaleAndClipPlaceTheSurfaceInTheOutput) {
  const Color red{1, 0, 0, 1};
  Add({0, 0}, {32, 0}, {0, 32}, red, red, red);
  buffer.FillTriangles(vertices.data(), vertices.size(), {16, 0}, 2.0f, 16, 0, 16, 64);
  EXPECT_EQ(buffer.At(20, 4).r, 1.0f) << "offset and scaled";
  EXPECT_EQ(buffer.At(40, 4).r, 0.0f) << "clipped at the game rect";
  EXPECT_EQ(buffer.At(4, 4).r, 0.0f) << "nothing left of the offset";
}

}  // namespace
}  // namespace Platform::Sdl
