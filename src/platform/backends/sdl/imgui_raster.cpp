/*
 * Draws ImGui's indexed triangles into the pixel buffer in software. RasteriseDrawData walks the
 * draw lists and their commands in order, turns each clip rectangle into whole pixels inside the
 * target, and passes the index triples to FillTriangle. That works by scanlines, writing whole
 * spans when colour and texel are constant and interpolating per pixel otherwise. The order must
 * be kept, since later triangles blend over earlier ones.
 */
#include "platform/backends/sdl/imgui_raster.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/backends/sdl/triangle_raster.h"

namespace Platform::Sdl {

namespace {

struct Clip {
  int x0, y0, x1, y1;
};

struct Corner {
  float x, y, u, v, r, g, b, a;
};

Corner CornerOf(const ImDrawVert& v) {
  const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
  return {v.pos.x, v.pos.y, v.uv.x, v.uv.y, c.x * 255, c.y * 255, c.z * 255, c.w * 255};
}

void FillTriangle(const ImDrawVert& va, const ImDrawVert& vb, const ImDrawVert& vc, const AlphaAtlas& atlas,
                  const Clip& clip, PixelBuffer& target) {
  Corner k[3] = {CornerOf(va), CornerOf(vb), CornerOf(vc)};
  // Twice the signed area. Near zero the corners lie on a line, and the divisions by it below
  // would blow up.
  const float area = (k[1].x - k[0].x) * (k[2].y - k[0].y) - (k[1].y - k[0].y) * (k[2].x - k[0].x);
  if (std::fabs(area) < 1e-8f) return;

  // Weights of the corners as affine functions of x and y, for colours and
  // texture coordinates.
  struct Weight {
    float a, b, c;
  } e[3];
  for (int i = 0; i < 3; ++i) {
    const Corner& p = k[(i + 1) % 3];
    const Corner& q = k[(i + 2) % 3];
    // The weight of corner i is a * x + b * y + c: 1 at that corner, 0 on the opposite edge.
    // Dividing by the signed area makes this hold for either winding.
    e[i] = {(p.y - q.y) / area, (q.x - p.x) / area, (p.x * q.y - p.y * q.x) / area};
  }
  const bool flatColour = k[0].r == k[1].r && k[0].r == k[2].r && k[0].g == k[1].g && k[0].g == k[2].g &&
                          k[0].b == k[1].b && k[0].b == k[2].b && k[0].a == k[1].a && k[0].a == k[2].a;
  // ImGui gives plain fills the UV of a single white texel at all corners, so one lookup can serve
  // the whole triangle.
  const bool flatTexel = k[0].u == k[1].u && k[0].u == k[2].u && k[0].v == k[1].v && k[0].v == k[2].v;
  auto texel = [&](float u, float v) -> uint32_t {
    // A u of exactly 1 would land on atlas.width, one past the end; the clamp brings it back to
    // the last texel.
    const int tx = std::clamp(static_cast<int>(u * static_cast<float>(atlas.width)), 0, atlas.width - 1);
    const int ty = std::clamp(static_cast<int>(v * static_cast<float>(atlas.height)), 0, atlas.height - 1);
    return atlas.pixels[static_cast<size_t>(ty) * static_cast<size_t>(atlas.width) + static_cast<size_t>(tx)];
  };
  // Weights can stray slightly outside 0..1 through rounding, so the value is clamped before the
  // cast.
  auto byte = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 255.0f) + 0.5f); };
  const uint32_t flatPixel = PackRgba(static_cast<uint8_t>(byte(k[0].r)), static_cast<uint8_t>(byte(k[0].g)),
                                      static_cast<uint8_t>(byte(k[0].b)), 255);
  const uint32_t flatAlpha = byte(k[0].a);
  const uint32_t solidTexel = flatTexel ? texel(k[0].u, k[0].v) : 255;
  // Vertex alpha times texel alpha, rounded back to a byte: 128 and 128 give 64. A result of 0
  // here leaves nothing to draw.
  if (flatColour && flatTexel && (flatAlpha * solidTexel + 127) / 255 == 0) return;

  // Scanlines: pixel centres inside the triangle, as for the scene.
  Vector2 p[3] = {{k[0].x, k[0].y}, {k[1].x, k[1].y}, {k[2].x, k[2].y}};
  // Three swaps sort a copy of the corners from top to bottom. The array k keeps its order,
  // because the weights in e are tied to it.
  if (p[1].y < p[0].y) std::swap(p[0], p[1]);
  if (p[2].y < p[1].y) std::swap(p[1], p[2]);
  if (p[1].y < p[0].y) std::swap(p[0], p[1]);
  // Written as a negation so that a NaN top or bottom also returns; past this point the long edge
  // has a height to divide by.
  if (!(p[2].y > p[0].y)) return;
  const float longSlope = (p[2].x - p[0].x) / (p[2].y - p[0].y);
  const float topSlope = p[1].y > p[0].y ? (p[1].x - p[0].x) / (p[1].y - p[0].y) : 0.0f;
  const float bottomSlope = p[2].y > p[1].y ? (p[2].x - p[1].x) / (p[2].y - p[1].y) : 0.0f;
  // Row y is sampled at y + 0.5, so a top of 10.5 starts at row 10 and 10.6 at row 11. The end is
  // exclusive, which keeps triangles that share an edge from both blending a centre lying exactly
  // on it.
  const int yStart = std::max(clip.y0, static_cast<int>(std::ceil(p[0].y - 0.5f)));
  const int yEnd = std::min(clip.y1, static_cast<int>(std::ceil(p[2].y - 0.5f)));

  uint32_t* pixels = target.data();
  const size_t stride = static_cast<size_t>(target.width());
  for (int y = yStart; y < yEnd; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    const float xLong = p[0].x + (yc - p[0].y) * longSlope;
    // The long edge runs from top to bottom on one side; the other side follows the upper short
    // edge until the middle corner, then the lower one. Either may be on the left, hence the min
    // and max below.
    const float xShort = yc < p[1].y ? p[0].x + (yc - p[0].y) * topSlope : p[1].x + (yc - p[1].y) * bottomSlope;
    const int x0 = std::max(clip.x0, static_cast<int>(std::ceil(std::min(xLong, xShort) - 0.5f)));
    const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(std::max(xLong, xShort) - 0.5f)));
    if (x1 <= x0) continue;
    uint32_t* row = pixels + static_cast<size_t>(y) * stride;
    if (flatColour && flatTexel) {
      const uint32_t a = (flatAlpha * solidTexel + 127) / 255;
      if (a == 255) std::fill(row + x0, row + x1, flatPixel);
      else if (a > 0) BlendSpan(row + x0, x1 - x0, flatPixel, a);
      continue;
    }
    float w[3];
    // Evaluated at the first pixel centre left after clipping; each step to the right then just
    // adds the x coefficient.
    for (int i = 0; i < 3; ++i) w[i] = e[i].a * (static_cast<float>(x0) + 0.5f) + e[i].b * yc + e[i].c;
    for (int x = x0; x < x1; ++x, w[0] += e[0].a, w[1] += e[1].a, w[2] += e[2].a) {
      uint32_t pixel = flatPixel, alpha = flatAlpha;
      if (!flatColour) {
        pixel = PackRgba(static_cast<uint8_t>(byte(w[0] * k[0].r + w[1] * k[1].r + w[2] * k[2].r)),
                         static_cast<uint8_t>(byte(w[0] * k[0].g + w[1] * k[1].g + w[2] * k[2].g)),
                         static_cast<uint8_t>(byte(w[0] * k[0].b + w[1] * k[1].b + w[2] * k[2].b)), 255);
        alpha = byte(w[0] * k[0].a + w[1] * k[1].a + w[2] * k[2].a);
      }
      const uint32_t t = flatTexel ? solidTexel
                                   : texel(w[0] * k[0].u + w[1] * k[1].u + w[2] * k[2].u,
                                           w[0] * k[0].v + w[1] * k[1].v + w[2] * k[2].v);
      const uint32_t a = (alpha * t + 127) / 255;
      if (a == 0) continue;
      row[x] = a == 255 ? pixel : BlendOpaque(row[x], pixel, a);
    }
  }
}

}  // namespace

void RasteriseDrawData(const ImDrawData& data, const AlphaAtlas& atlas, PixelBuffer& target) {
  if (!atlas.pixels || target.width() <= 0 || target.height() <= 0) return;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList* list = data.CmdLists[n];
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) continue;
      // Clip rectangles are in display coordinates, so the display origin is taken off first.
      // FillTriangle makes no other bounds check: this intersection with the target is what keeps
      // its writes inside the buffer.
      const Clip clip{std::max(0, static_cast<int>(cmd.ClipRect.x - data.DisplayPos.x)),
                      std::max(0, static_cast<int>(cmd.ClipRect.y - data.DisplayPos.y)),
                      std::min(target.width(), static_cast<int>(cmd.ClipRect.z - data.DisplayPos.x)),
                      std::min(target.height(), static_cast<int>(cmd.ClipRect.w - data.DisplayPos.y))};
      if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) continue;
      const ImDrawVert* v = list->VtxBuffer.Data + cmd.VtxOffset;
      const ImDrawIdx* idx = list->IdxBuffer.Data + cmd.IdxOffset;
      for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) FillTriangle(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]], atlas, clip, target);
    }
  }
}

}  // namespace Platform::Sdl
