#pragma once
// The world matrix of a child whose local matrix only shifts it (a coin's cut
// points): parent x local as glm multiplies them, bit for bit, with only the
// last column multiplied out; the turn columns are the parent's, zero signs
// summed as glm sums them.
#include <cstdint>
#include <cstring>

#include "platform/core/math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {

// The turn columns of `local` are the identity's, bit for bit: +0 off the
// diagonal, 1 on it.
inline bool ShiftsOnly(const Matrix4& local) {
  static const Matrix4 kIdentity(1.0f);
  return std::memcmp(&local[0], &kIdentity[0], 3 * sizeof local[0]) == 0;
}

// Writes parent x local over `out` when `local` only shifts; false, with
// `out` untouched, when an entry of the parent is infinite or not a number
// (whose payloads glm's sums may pass on either way). glm sums each entry of
// a turn column as a*1 + b*0 + c*0 + d*0 for the parent's a, b, c, d of that
// row: `a` itself, as adding a zero leaves any other number as it is, but for
// the sign of a zero, which is -0 only when every term is; a + (b*0 + c*0 +
// d*0) is that very sum. Without SSE2 it is always false.
inline bool ShiftedProduct(const Matrix4& parent, const Matrix4& local, Matrix4& out) {
#if defined(__SSE2__)
  // Each column one register, every sum as above (no fused multiply-adds
  // under ISO C++: none in glm's product either).
  const __m128 a0 = _mm_loadu_ps(&parent[0][0]);
  const __m128 a1 = _mm_loadu_ps(&parent[1][0]);
  const __m128 a2 = _mm_loadu_ps(&parent[2][0]);
  const __m128 a3 = _mm_loadu_ps(&parent[3][0]);
  const __m128 zero = _mm_setzero_ps();
  const __m128 p0 = _mm_mul_ps(a0, zero);
  const __m128 p1 = _mm_mul_ps(a1, zero);
  const __m128 p2 = _mm_mul_ps(a2, zero);
  const __m128 p3 = _mm_mul_ps(a3, zero);
  const __m128 p01 = _mm_add_ps(p0, p1);
  const __m128 p23 = _mm_add_ps(p2, p3);
  const __m128i all = _mm_castps_si128(_mm_add_ps(p01, p23));
  const __m128i magnitude = _mm_and_si128(all, _mm_set1_epi32(0x7fffffff));
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(magnitude, _mm_setzero_si128())) != 0xffff) return false;
  const __m128 shift = _mm_loadu_ps(&local[3][0]);
  __m128 last = _mm_mul_ps(a0, _mm_shuffle_ps(shift, shift, 0x00));
  last = _mm_add_ps(last, _mm_mul_ps(a1, _mm_shuffle_ps(shift, shift, 0x55)));
  last = _mm_add_ps(last, _mm_mul_ps(a2, _mm_shuffle_ps(shift, shift, 0xaa)));
  last = _mm_add_ps(last, _mm_mul_ps(a3, _mm_shuffle_ps(shift, shift, 0xff)));
  _mm_storeu_ps(&out[0][0], _mm_add_ps(a0, _mm_add_ps(p1, p23)));
  _mm_storeu_ps(&out[1][0], _mm_add_ps(a1, _mm_add_ps(p0, p23)));
  _mm_storeu_ps(&out[2][0], _mm_add_ps(a2, _mm_add_ps(p01, p3)));
  _mm_storeu_ps(&out[3][0], last);
  return true;
#else
  (void)parent;
  (void)local;
  (void)out;
  return false;  // glm's product, as it is
#endif
}

}  // namespace Platform
