/*
 * Software rasteriser for blended triangles on a 32-bit pixel buffer. FillTriangles sets the clip
 * bounds and moves each triangle into output pixels; FillTriangle then cuts it into horizontal
 * spans by testing pixel centres. A span of one colour goes to FillSpan, one where only alpha
 * varies goes to BlendAlphaRamp, and other spans are coloured pixel by pixel. The SSE2 paths
 * handle four pixels at a time and leave the remainder to scalar loops with the same rounding.
 */
#include "platform/backends/sdl/triangle_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Platform::Sdl {

namespace {

// Adding 0.5 rounds to the nearest step instead of down: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

struct Bytes {
  uint8_t r, g, b, a;
};

Bytes Unpack(uint32_t p) {
  Bytes b;
  std::memcpy(&b, &p, 4);
  return b;
}

}  // namespace

// `a` must lie in 0..255, or 255 - a wraps. Worked for one channel: d = 100, s = 200 and a = 128
// sum to 12700 + 25600 + 128 = 38428, which the two shifts bring to 150.
void BlendSpan(uint32_t* pixels, int count, uint32_t src, uint32_t a) {
  int x = 0;
#ifdef __SSE2__
  // Each channel in a 16-bit lane: d * (255 - a) + s * a + 128 stays below
  // 65536, and (v + (v >> 8)) >> 8 divides it by 255, as BlendOpaque does.
  const __m128i zero = _mm_setzero_si128();
  const __m128i sa = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src)), zero),
                                     _mm_set1_epi16(static_cast<short>(a)));
  const __m128i ia = _mm_set1_epi16(static_cast<short>(255 - a));
  const __m128i bias = _mm_set1_epi16(128);
  const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  auto mix = [&](__m128i d16) {
    const __m128i v = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(d16, ia), sa), bias);
    // The shifts must be logical: sums reach 65153, which an arithmetic shift would read as
    // negative.
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  for (; x + 4 <= count; x += 4) {
    // Unaligned load, since a span may start at any pixel of a row.
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
    const __m128i out = _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, zero)), mix(_mm_unpackhi_epi8(d, zero)));
    // The destination keeps its own alpha.
    const __m128i kept = _mm_or_si128(_mm_andnot_si128(alphaBytes, out), _mm_and_si128(alphaBytes, d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), kept);
  }
#endif
  for (; x < count; ++x) pixels[x] = BlendOpaque(pixels[x], src, a);
}

// `alpha16` is the first pixel's alpha in 16.16 fixed point and `step16` its change per pixel. The
// shift by 16 rounds down, so the caller adds the half for rounding beforehand. Values outside
// 0..255 are clamped per pixel, without disturbing the ramp.
void BlendAlphaRamp(uint32_t* pixels, int count, uint32_t src, int32_t alpha16, int32_t step16) {
  int x = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(src)), zero);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i bias = _mm_set1_epi16(128);
  const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  __m128i fa = _mm_setr_epi32(alpha16, alpha16 + step16, alpha16 + 2 * step16, alpha16 + 3 * step16);
  const __m128i step4 = _mm_set1_epi32(4 * step16);
  auto mix = [&](__m128i d16, __m128i a16) {
    const __m128i v = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a16)), _mm_mullo_epi16(s16, a16)), bias);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  for (; x + 4 <= count; x += 4, fa = _mm_add_epi32(fa, step4)) {
    // Four alphas, clamped to 0..255, each spread over its pixel's lanes.
    __m128i a = _mm_packs_epi32(_mm_srai_epi32(fa, 16), zero);
    a = _mm_min_epi16(_mm_max_epi16(a, zero), full);
    // Alphas a0 a1 a2 a3 become a0 a0 a1 a1 a2 a2 a3 a3 here; the 32-bit unpacks below double them
    // again, so each pixel's four channel lanes hold its own alpha.
    const __m128i pairs = _mm_unpacklo_epi16(a, a);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
    const __m128i out = _mm_packus_epi16(mix(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(pairs, pairs)),
                                         mix(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(pairs, pairs)));
    const __m128i kept = _mm_or_si128(_mm_andnot_si128(alphaBytes, out), _mm_and_si128(alphaBytes, d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), kept);
  }
  // Moves the scalar ramp past the pixels done above. After 4 of 7 pixels the tail starts at
  // alpha16 + 4 * step16.
  alpha16 += x * step16;
#endif
  for (; x < count; ++x, alpha16 += step16) {
    const int32_t a = std::clamp(alpha16 >> 16, 0, 255);
    // Skipping zero agrees with the SSE2 path, where alpha 0 gives the destination back unchanged:
    // d = 200 yields 51128, then 200.
    if (a > 0) pixels[x] = BlendOpaque(pixels[x], src, static_cast<uint32_t>(a));
  }
}

// Copying bytes puts r first in memory whatever the machine's byte order, so callers need no
// shifts of their own.
uint32_t PackRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const Bytes bytes{r, g, b, a};
  uint32_t p;
  std::memcpy(&p, &bytes, 4);
  return p;
}

// Old pixels are not cleared, and after a width change they sit in the wrong rows, so a Clear
// should follow. Negative sizes give an empty buffer.
void PixelBuffer::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
}

Color PixelBuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const Bytes b = Unpack(pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]);
  return {b.r / 255.0f, b.g / 255.0f, b.b / 255.0f, b.a / 255.0f};
}

// The colour's own alpha is ignored: the buffer starts each frame opaque.
void PixelBuffer::Clear(const Color& c) {
  std::fill(pixels_.begin(), pixels_.end(), PackRgba(Byte(c.r), Byte(c.g), Byte(c.b), 255));
}

void PixelBuffer::FillRect(int x, int y, int w, int h, const Color& c) {
  const uint32_t p = PackRgba(Byte(c.r), Byte(c.g), Byte(c.b), 255);
  const int x0 = std::max(0, x), x1 = std::min(width_, x + w);
  for (int row = std::max(0, y); row < std::min(height_, y + h); ++row)
    if (x1 > x0) std::fill(pixels_.data() + static_cast<size_t>(row) * static_cast<size_t>(width_) + x0,
                           pixels_.data() + static_cast<size_t>(row) * static_cast<size_t>(width_) + x1, p);
}

void PixelBuffer::FillTriangles(const RenderVertex* vertices, size_t count, Vector2 offset, float scale, int clipX,
                                int clipY, int clipW, int clipH) {
  clipX0_ = std::max(0, clipX);
  clipY0_ = std::max(0, clipY);
  // Added in 64 bits so that a large clip rect cannot overflow int before being cut to the buffer.
  clipX1_ = static_cast<int>(std::min<int64_t>(width_, static_cast<int64_t>(clipX) + clipW));
  clipY1_ = static_cast<int>(std::min<int64_t>(height_, static_cast<int64_t>(clipY) + clipH));
  const bool identity = offset == Vector2(0, 0) && scale == 1;
  // Takes vertices in threes; one or two left over at the end are ignored.
  for (size_t i = 0; i + 2 < count; i += 3) {
    if (identity) {
      FillTriangle(vertices + i);
      continue;
    }
    RenderVertex t[3] = {vertices[i], vertices[i + 1], vertices[i + 2]};
    for (RenderVertex& v : t) v.position = offset + v.position * scale;
    FillTriangle(t);
  }
}

void PixelBuffer::FillSpan(uint32_t* row, int x0, int x1, uint32_t packed, uint32_t alpha) {
  if (alpha == 255) {
    std::fill(row + x0, row + x1, packed);
    return;
  }
  BlendSpan(row + x0, x1 - x0, packed, alpha);
}

// Relies on the clip bounds FillTriangles has just set, as they alone keep the writes inside the
// buffer. Either winding works.
void PixelBuffer::FillTriangle(const RenderVertex* v) {
  const Color& c = v[0].color;
  const bool flat = v[1].color == c && v[2].color == c;
  if (flat && Byte(c.a) == 0) return;
  const uint32_t alpha = Byte(c.a);
  const uint32_t packed = PackRgba(Byte(c.r), Byte(c.g), Byte(c.b), static_cast<uint8_t>(alpha));

  // Colours vary across a glow's fan and along a trail: there each channel
  // is an affine function of x and y, stepped along the row (a glow only
  // changes its alpha, so its colour is packed once).
  const Vector2 e1 = v[1].position - v[0].position, e2 = v[2].position - v[0].position;
  const float det = e1.x * e2.y - e1.y * e2.x;
  // det is twice the signed area. A varying triangle with almost none would divide by about zero
  // below; a flat one never uses det.
  if (!flat && std::fabs(det) < 1e-12f) return;
  struct Gradient {
    float dx = 0, dy = 0, at0 = 0;  // per pixel in x, in y, and at vertex 0
  } grad[4];
  bool sameRgb = true;
  if (!flat) {
    const float inv = 1.0f / det;
    const float c0[4] = {v[0].color.r, v[0].color.g, v[0].color.b, v[0].color.a};
    const float c1[4] = {v[1].color.r, v[1].color.g, v[1].color.b, v[1].color.a};
    const float c2[4] = {v[2].color.r, v[2].color.g, v[2].color.b, v[2].color.a};
    for (int ch = 0; ch < 4; ++ch) {
      const float d1 = (c1[ch] - c0[ch]) * 255.0f, d2 = (c2[ch] - c0[ch]) * 255.0f;
      // Solves the two edge equations, dx * e1.x + dy * e1.y = d1 and the same for e2, for the
      // channel's slopes in 0..255 units.
      grad[ch] = {(d1 * e2.y - d2 * e1.y) * inv, (d2 * e1.x - d1 * e2.x) * inv, c0[ch] * 255.0f};
      if (ch < 3 && (d1 != 0 || d2 != 0)) sameRgb = false;
    }
  }
  const uint32_t rgb = PackRgba(Byte(c.r), Byte(c.g), Byte(c.b), 255);

  // Sort by y: a top, b middle, c bottom.
  Vector2 p[3] = {v[0].position, v[1].position, v[2].position};
  if (p[1].y < p[0].y) std::swap(p[0], p[1]);
  if (p[2].y < p[1].y) std::swap(p[1], p[2]);
  if (p[1].y < p[0].y) std::swap(p[0], p[1]);
  const Vector2 a = p[0], b = p[1], cc = p[2];
  if (!(cc.y > a.y)) return;  // flat or not a number

  // Rows whose centres lie in [a.y, c.y).
  const int yStart = std::max(clipY0_, static_cast<int>(std::ceil(a.y - 0.5f)));
  // Half-open bounds keep triangles that meet at a level edge from both painting a row: from 2.5
  // to 4.5 covers rows 2 and 3, and one starting at 4.5 begins with row 4.
  const int yEnd = std::min(clipY1_, static_cast<int>(std::ceil(cc.y - 0.5f)));
  const float longSlope = (cc.x - a.x) / (cc.y - a.y);
  // A level edge gets slope 0 to avoid dividing by zero; no row picks that edge below, so the
  // value is never used.
  const float topSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
  const float bottomSlope = cc.y > b.y ? (cc.x - b.x) / (cc.y - b.y) : 0.0f;
  for (int y = yStart; y < yEnd; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    const float xLong = a.x + (yc - a.y) * longSlope;
    const float xShort = yc < b.y ? a.x + (yc - a.y) * topSlope : b.x + (yc - b.y) * bottomSlope;
    // The middle vertex may lie on either side of the long edge, so left and right are settled for
    // each row.
    const float left = std::min(xLong, xShort), right = std::max(xLong, xShort);
    const int x0 = std::max(clipX0_, static_cast<int>(std::ceil(left - 0.5f)));
    const int x1 = std::min(clipX1_, static_cast<int>(std::ceil(right - 0.5f)));
    if (x1 <= x0) continue;
    uint32_t* row = pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
    if (flat) {
      FillSpan(row, x0, x1, packed, alpha);
      continue;
    }
    // Measured from vertex 0 to the first pixel centre left after clipping, so cutting off the
    // left part does not shift the colours.
    const float ox = static_cast<float>(x0) + 0.5f - v[0].position.x, oy = yc - v[0].position.y;
    float val[4];
    for (int ch = 0; ch < 4; ++ch) val[ch] = grad[ch].at0 + grad[ch].dx * ox + grad[ch].dy * oy;
    auto toByte = [](float f) { return static_cast<uint32_t>(std::clamp(f, 0.0f, 255.0f) + 0.5f); };
    if (sameRgb) {
      // Only the alpha changes (a glow): stepped in 16.16 fixed point.
      int32_t fa = static_cast<int32_t>(std::clamp(val[3], -1.0f, 256.0f) * 65536.0f) + 32768;
      // A slope of 0.5 is 32768 here. Starting at alpha 10, the half added above makes the bytes
      // run 10, 11, 11, as 10.5 rounds up.
      const int32_t step = static_cast<int32_t>(grad[3].dx * 65536.0f);
      BlendAlphaRamp(row + x0, x1 - x0, rgb, fa, step);
      continue;
    }
    for (int x = x0; x < x1; ++x) {
      const uint32_t pa = toByte(val[3]);
      if (pa != 0) {
        const uint32_t colour =
            sameRgb ? rgb
                    : PackRgba(static_cast<uint8_t>(toByte(val[0])), static_cast<uint8_t>(toByte(val[1])),
                               static_cast<uint8_t>(toByte(val[2])), 255);
        row[x] = pa == 255 ? colour : BlendOpaque(row[x], colour, pa);
      }
      // Runs for invisible pixels too, or the colours after them would lag behind.
      for (int ch = 0; ch < 4; ++ch) val[ch] += grad[ch].dx;
    }
  }
}

}  // namespace Platform::Sdl
