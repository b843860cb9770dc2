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

inline uint32_t Over(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  uint8_t d[4];
  std::memcpy(d, &dst, 4);
  const uint32_t ia = 255 - a;
  // (x + 128) * 257 >> 16 divides by 255, rounded, for x below 65536.
  auto div255 = [](uint32_t x) { return ((x + 128) * 257) >> 16; };
  const uint8_t out[4] = {static_cast<uint8_t>(div255(r * a + d[0] * ia)), static_cast<uint8_t>(div255(g * a + d[1] * ia)),
                          static_cast<uint8_t>(div255(b * a + d[2] * ia)), static_cast<uint8_t>(a + div255(d[3] * ia))};
  uint32_t p;
  std::memcpy(&p, out, 4);
  return p;
}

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
  float area = (k[1].x - k[0].x) * (k[2].y - k[0].y) - (k[1].y - k[0].y) * (k[2].x - k[0].x);
  if (std::fabs(area) < 1e-8f) return;
  if (area < 0) {
    std::swap(k[1], k[2]);
    area = -area;
  }
  const int x0 = std::max(clip.x0, static_cast<int>(std::floor(std::min({k[0].x, k[1].x, k[2].x}))));
  const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(std::max({k[0].x, k[1].x, k[2].x}))));
  const int y0 = std::max(clip.y0, static_cast<int>(std::floor(std::min({k[0].y, k[1].y, k[2].y}))));
  const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(std::max({k[0].y, k[1].y, k[2].y}))));
  if (x1 <= x0 || y1 <= y0) return;

  // Edge functions: e_i is the weight of corner i, 1 at it and 0 on the far edge.
  struct Edge {
    float a, b, c;
    bool topLeft;
  } e[3];
  for (int i = 0; i < 3; ++i) {
    const Corner& p = k[(i + 1) % 3];
    const Corner& q = k[(i + 2) % 3];
    e[i].a = (p.y - q.y) / area;
    e[i].b = (q.x - p.x) / area;
    e[i].c = (p.x * q.y - p.y * q.x) / area;
    // Shared edges belong to one triangle only (top and left edges).
    e[i].topLeft = (p.y == q.y && q.x < p.x) || q.y < p.y;
  }
  const bool flatColour = k[0].r == k[1].r && k[0].r == k[2].r && k[0].g == k[1].g && k[0].g == k[2].g &&
                          k[0].b == k[1].b && k[0].b == k[2].b && k[0].a == k[1].a && k[0].a == k[2].a;
  const bool flatTexel = k[0].u == k[1].u && k[0].u == k[2].u && k[0].v == k[1].v && k[0].v == k[2].v;
  auto texel = [&](float u, float v) -> float {
    const int tx = std::clamp(static_cast<int>(u * static_cast<float>(atlas.width)), 0, atlas.width - 1);
    const int ty = std::clamp(static_cast<int>(v * static_cast<float>(atlas.height)), 0, atlas.height - 1);
    return atlas.pixels[static_cast<size_t>(ty) * static_cast<size_t>(atlas.width) + static_cast<size_t>(tx)] / 255.0f;
  };
  const float solidTexel = flatTexel ? texel(k[0].u, k[0].v) : 1.0f;

  uint32_t* pixels = target.data();
  const size_t stride = static_cast<size_t>(target.width());
  for (int y = y0; y < y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    float w[3], dw[3];
    for (int i = 0; i < 3; ++i) {
      w[i] = e[i].a * (static_cast<float>(x0) + 0.5f) + e[i].b * py + e[i].c;
      dw[i] = e[i].a;
    }
    uint32_t* row = pixels + static_cast<size_t>(y) * stride;
    for (int x = x0; x < x1; ++x, w[0] += dw[0], w[1] += dw[1], w[2] += dw[2]) {
      bool inside = true;
      for (int i = 0; i < 3; ++i) inside = inside && (w[i] > 0 || (w[i] == 0 && e[i].topLeft));
      if (!inside) continue;
      float r = k[0].r, g = k[0].g, b = k[0].b, a = k[0].a;
      if (!flatColour) {
        r = w[0] * k[0].r + w[1] * k[1].r + w[2] * k[2].r;
        g = w[0] * k[0].g + w[1] * k[1].g + w[2] * k[2].g;
        b = w[0] * k[0].b + w[1] * k[1].b + w[2] * k[2].b;
        a = w[0] * k[0].a + w[1] * k[1].a + w[2] * k[2].a;
      }
      a *= flatTexel ? solidTexel : texel(w[0] * k[0].u + w[1] * k[1].u + w[2] * k[2].u,
                                          w[0] * k[0].v + w[1] * k[1].v + w[2] * k[2].v);
      const uint32_t ia = static_cast<uint32_t>(std::clamp(a, 0.0f, 255.0f) + 0.5f);
      if (ia == 0) continue;
      auto byte = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 255.0f) + 0.5f); };
      row[x] = ia == 255 ? PackRgba(static_cast<uint8_t>(byte(r)), static_cast<uint8_t>(byte(g)),
                                    static_cast<uint8_t>(byte(b)), 255)
                         : Over(row[x], byte(r), byte(g), byte(b), ia);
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
