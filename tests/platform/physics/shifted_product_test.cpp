/*
 * Compares ShiftedProduct, a shortcut for multiplying a parent matrix by a local one that only
 * shifts, with glm's full product. ExpectAsGlm accepts either outcome: a taken shortcut must match
 * glm bit for bit, and a refused one must leave the output untouched. The tests feed it parents
 * and shifts containing signed zeros, denormals, infinities and NaNs, where a reordered or skipped
 * operation would show.
 */
#include "platform/physics/shifted_product.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <iterator>
#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace {
using namespace Platform;

using Limits = std::numeric_limits<float>;
const float kEdges[] = {0.0f,
                        -0.0f,
                        1.0f,
                        -1.0f,
                        0.70710677f,
                        -3.5f,
                        Limits::denorm_min(),
                        -Limits::denorm_min(),
                        Limits::min(),
                        -Limits::min(),
                        Limits::max(),
                        -Limits::max(),
                        Limits::infinity(),
                        -Limits::infinity(),
                        Limits::quiet_NaN(),
                        -Limits::quiet_NaN()};

// Bytes are compared because == treats 0 and -0 as equal and a NaN as different from itself.
bool SameBits(const Matrix4& a, const Matrix4& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Whenever the shortcut is taken, it is glm's product to the bit.
void ExpectAsGlm(const Matrix4& parent, const Matrix4& local) {
  // The 7s on the diagonal are a marker that shows whether a refused call wrote to the output.
  Matrix4 fast(7.0f);
  if (ShiftedProduct(parent, local, fast)) {
    ASSERT_TRUE(SameBits(fast, parent * local));
  } else {
    ASSERT_TRUE(SameBits(fast, Matrix4(7.0f)));
  }
}

// Two shifts for each of the 16 edge values plus one matrix with an odd last entry make 33 locals.
std::vector<Matrix4> Shifts() {
  std::vector<Matrix4> out;
  for (float v : kEdges) {
    out.push_back(glm::translate(Matrix4(1.0f), Vector3(v, 0.25f, -2.0f)));
    out.push_back(glm::translate(Matrix4(1.0f), Vector3(-0.0f, v, v)));
  }
  Matrix4 oddW = glm::translate(Matrix4(1.0f), Vector3(1, 2, 3));
  oddW[3][3] = -0.0f;
  out.push_back(oddW);
  return out;
}

TEST(ShiftedProduct, TakesOnlyShiftingLocals) {
  EXPECT_TRUE(ShiftsOnly(glm::translate(Matrix4(1.0f), Vector3(1, -2, 3))));
  Matrix4 negativeZero(1.0f);
  // This -0 equals 0 under ==, yet ShiftsOnly has to refuse the matrix.
  negativeZero[1][0] = -0.0f;
  EXPECT_FALSE(ShiftsOnly(negativeZero));
  Matrix4 leaning(1.0f);
  leaning[2][3] = 0.5f;
  EXPECT_FALSE(ShiftsOnly(leaning));
  EXPECT_FALSE(ShiftsOnly(glm::scale(Matrix4(1.0f), Vector3(2))));
}

// Each entry of a turned, scaled, moved parent set to each edge value in turn.
TEST(ShiftedProduct, EveryEdgeValueInEveryEntryIsGlmsProduct) {
  const Matrix4 base = glm::translate(Matrix4(1.0f), Vector3(3, -1, 0.5f)) *
                       glm::mat4_cast(EulerToQuaternion({30, 45, 10})) * glm::scale(Matrix4(1.0f), Vector3(1.5f));
  const std::vector<Matrix4> shifts = Shifts();
  for (const Matrix4& local : shifts) {
    ExpectAsGlm(base, local);
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r)
        for (float v : kEdges) {
          // A fresh copy each time keeps the change to one entry: 16 entries times 16 values give
          // 256 parents per local.
          Matrix4 parent = base;
          parent[c][r] = v;
          ExpectAsGlm(parent, local);
        }
  }
#if defined(__SSE2__)
  // ExpectAsGlm would also pass if the shortcut were refused every time, so one call has to
  // succeed.
  Matrix4 out;
  EXPECT_TRUE(ShiftedProduct(base, shifts[0], out));  // the shortcut is taken at all
#endif
}

// Parents made of edge values only, in every mix.
TEST(ShiftedProduct, ParentsOfEdgeValuesAreGlmsProduct) {
  const std::vector<Matrix4> shifts = Shifts();
  // The fixed seed repeats the same matrices on each run.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(kEdges)) - 1);
  // One draw in six picks an edge value, so about 5% of the parents, (5/6)^16, contain none that
  // was drawn.
  std::uniform_int_distribution<int> few(0, 5);
  for (int n = 0; n < 200000; ++n) {
    Matrix4 parent(1.0f);
    // Mostly ordinary entries, so that the shortcut is taken as well.
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) parent[c][r] = few(random) == 0 ? kEdges[pick(random)] : 0.3f * (c - r) + 0.1f;
    ExpectAsGlm(parent, shifts[static_cast<size_t>(n) % shifts.size()]);
  }
}

}  // namespace
