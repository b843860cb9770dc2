#pragma once
// A software rasteriser for the render list's flat-coloured triangles,
// straight alpha blended into 32-bit RGBA pixels (bytes R, G, B, A in
// memory). SDL's own software path for geometry sends every blended
// triangle through a scratch surface; a scanline fill in place is several
// times faster, and the same pixels then reach a window or a screenshot.
//
// Pixel centres are sampled (a pixel is covered when its centre is inside,
// edges on the left and top included), so triangles sharing an edge never
// both draw a pixel of it and a mesh shows no seams or double blending.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/render_list.h"

namespace Platform::Sdl {

class PixelBuffer {
 public:
  void Resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t* data() { return pixels_.data(); }
  const uint32_t* data() const { return pixels_.data(); }
  // Straight RGBA at (x, y), top-left origin.
  Color At(int x, int y) const;

  void Clear(const Color& c);
  void FillRect(int x, int y, int w, int h, const Color& c);
  // Draws `count` vertices, three per triangle, in order, each position
  // mapped to offset + position * scale, inside the rect (x, y, w, h).
  void FillTriangles(const RenderVertex* vertices, size_t count, Vector2 offset = {0, 0}, float scale = 1,
                     int clipX = 0, int clipY = 0, int clipW = 1 << 30, int clipH = 1 << 30);

 private:
  void FillTriangle(const RenderVertex* v);
  void FillSpan(uint32_t* row, int x0, int x1, uint32_t packed, uint32_t alpha);

  int width_ = 0, height_ = 0;
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
  std::vector<uint32_t> pixels_;
};

// The four bytes R, G, B, A as one pixel word in memory order.
uint32_t PackRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace Platform::Sdl
