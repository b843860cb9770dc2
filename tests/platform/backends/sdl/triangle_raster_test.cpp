/*
 * Checks the software triangle filler and its span blends on small pixel buffers. Triangles are
 * collected as a flat list of vertices, three to each, and filled in one call. The span tests hold
 * the wide blends to exactly the result of BlendOpaque applied pixel by pixel.
 */
#include "platform/backends/sdl/triangle_raster.h"

#include <gtest/gtest.h>

#include <algorithm>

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
  // Both triangles own the diagonal from (8, 8) to (40, 40). Half white over black gives 0.5 when
  // blended once, 0.75 when blended twice and 0 when missed.
  Add({8, 8}, {40, 8}, {40, 40}, half, half, half);
  Add({8, 8}, {40, 40}, {8, 40}, half, half, half);
  Draw();
  for (int y = 8; y < 40; ++y)
    for (int x = 8; x < 40; ++x) ASSERT_NEAR(buffer.At(x, y).r, 0.5f, 0.01f) << x << "," << y << " blended twice or missed";
  // The square from 8 to 40 fills pixels 8 to 39, so a neighbour starting at 40 would neither
  // overlap it nor leave a gap.
  EXPECT_EQ(buffer.At(40, 20).r, 0.0f) << "right edge excluded";
  EXPECT_EQ(buffer.At(20, 40).r, 0.0f) << "bottom edge excluded";
  EXPECT_EQ(buffer.At(20, 20).a, 1.0f) << "blending keeps the picture opaque";
}

TEST_F(TriangleRasterTest, CornerColoursBlendAcrossTheTriangle) {
  // A glow's slice: opaque red at the centre, transparent at the rim.
  Add({0, 32}, {64, 0}, {64, 64}, {1, 0, 0, 1}, {1, 0, 0, 0}, {1, 0, 0, 0});
  Draw();
  EXPECT_GT(buffer.At(2, 32).r, 0.9f);
  // Alpha falls evenly from 1 at x 0 to 0 at x 64, so halfway across it is about a half.
  EXPECT_NEAR(buffer.At(32, 32).r, 0.5f, 0.03f);
  EXPECT_LT(buffer.At(62, 32).r, 0.05f);
}

TEST_F(TriangleRasterTest, OffsetScaleAndClipPlaceTheSurfaceInTheOutput) {
  const Color red{1, 0, 0, 1};
  Add({0, 0}, {32, 0}, {0, 32}, red, red, red);
  // Scaled by 2 and moved by 16, the corners are (16, 0), (80, 0) and (16, 64). The clip is 16
  // wide and keeps x 16 to 31, so (40, 4) lies inside the triangle but is cut off.
  buffer.FillTriangles(vertices.data(), vertices.size(), {16, 0}, 2.0f, 16, 0, 16, 64);
  EXPECT_EQ(buffer.At(20, 4).r, 1.0f) << "offset and scaled";
  EXPECT_EQ(buffer.At(40, 4).r, 0.0f) << "clipped at the game rect";
  EXPECT_EQ(buffer.At(4, 4).r, 0.0f) << "nothing left of the offset";
}

}  // namespace
}  // namespace Platform::Sdl

namespace Platform::Sdl {
namespace {

TEST(BlendSpanTest, WideBlendsMatchThePixelByPixelBlend) {
  // 37 is odd, so a blend working on several pixels at a time also has a remainder to finish.
  std::vector<uint32_t> wide(37), narrow(37);
  for (size_t i = 0; i < wide.size(); ++i)
    wide[i] = narrow[i] = PackRgba(static_cast<uint8_t>(i * 7), static_cast<uint8_t>(255 - i * 5),
                                   static_cast<uint8_t>(i * 13), 255);
  const uint32_t src = PackRgba(200, 30, 120, 255);
  for (uint32_t a : {0u, 1u, 77u, 128u, 254u, 255u}) {
    // Fresh copies let each alpha start from the same pixels.
    std::vector<uint32_t> w = wide, n = narrow;
    BlendSpan(w.data(), static_cast<int>(w.size()), src, a);
    for (uint32_t& p : n) p = BlendOpaque(p, src, a);
    EXPECT_EQ(w, n) << "alpha " << a;
  }
  // A ramp from below 0 to above 255 clamps at both ends.
  std::vector<uint32_t> w = wide, n = narrow;
  // Alpha is fixed point with 16 fraction bits. It starts at -20 and gains 9 per pixel: pixel 3
  // has 7, pixel 30 has 250, and pixel 31 would have 259 and is held at 255.
  const int32_t start = -20 << 16, step = 9 << 16;
  BlendAlphaRamp(w.data(), static_cast<int>(w.size()), src, start, step);
  for (size_t i = 0; i < n.size(); ++i) {
    const int32_t a = std::clamp((start + static_cast<int32_t>(i) * step) >> 16, 0, 255);
    n[i] = BlendOpaque(n[i], src, static_cast<uint32_t>(a));
  }
  EXPECT_EQ(w, n);
}

}  // namespace
}  // namespace Platform::Sdl
