#pragma once
// A software rasteriser for the render list's flat-coloured triangles,
// straight alpha blended into 32-bit RGBA pixels (bytes R, G, B, A in
// memory). The buffer is opaque (cleared to an opaque colour, and blending
// over opaque pixels keeps them opaque), so only the colour is blended. SDL's own software path for geometry sends every blended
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

// An opaque pixel with `src` (alpha ignored) laid over it at alpha a (0..255).
// Red and blue, then green, are blended two at a time in one word.
inline uint32_t BlendOpaque(uint32_t dst, uint32_t src, uint32_t a) {
  const uint32_t ia = 255 - a;
  uint32_t rb = (dst & 0x00FF00FFu) * ia + (src & 0x00FF00FFu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t g = ((dst >> 8) & 0xFFu) * ia + ((src >> 8) & 0xFFu) * a + 0x80u;
  g = ((g + (g >> 8)) >> 8) & 0xFFu;
  return rb | (g << 8) | (dst & 0xFF000000u);
}

// BlendOpaque over `count` pixels with one colour and alpha: the fill-rate
// bound loop of a frame, four pixels a step where SSE2 is there.
void BlendSpan(uint32_t* pixels, int count, uint32_t src, uint32_t a);
// The same with an alpha that steps along the span (a glow's halo): alpha
// of pixel i is (alpha16 + i * step16) >> 16, clamped to 0..255.
void BlendAlphaRamp(uint32_t* pixels, int count, uint32_t src, int32_t alpha16, int32_t step16);

}  // namespace Platform::Sdl
