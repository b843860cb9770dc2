#include "platform/physics/world_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/speed_up.h"

namespace {
using namespace Platform;

Matrix4 Place(Vector3 at, Vector3 eulerDegrees = Vector3(0), Vector3 scale = Vector3(1)) {
  return glm::translate(Matrix4(1), at) * glm::mat4_cast(EulerToQuaternion(eulerDegrees)) *
         glm::scale(Matrix4(1), scale);
}

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(PhysicsWorldShape, BoundsFollowScaleAndRotation) {
  // A 2 x 1 x 1 box scaled 2 on x and turned 90 degrees about y spans 4 along z.
  const WorldShape s = WorldShape::Box(Place({1, 0, 0}, {0, 90, 0}, {2, 1, 1}), Vector3(0), {2, 1, 1});
  ExpectNear(s.bounds.min, {0.5f, -0.5f, -2});
  ExpectNear(s.bounds.max, {1.5f, 0.5f, 2});
  // Turned 45 degrees, a unit cube's bounds grow to the diagonal.
  const WorldShape d = WorldShape::Box(Place({0, 0, 0}, {0, 45, 0}), Vector3(0), Vector3(1));
  EXPECT_NEAR(d.bounds.max.x, std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(d.bounds.max.y, 0.5f, 1e-4f);
}

TEST(PhysicsWorldShape, SphereTakesLargestScaleAndCenterOffset) {
  const WorldShape s = WorldShape::Sphere(Place({0, 1, 0}, Vector3(0), {1, 3, 2}), {0, 1, 0}, 0.5f);
  EXPECT_NEAR(s.radius, 1.5f, 1e-5f);
  ExpectNear(s.center, {0, 4, 0});
}

TEST(PhysicsWorldShape, RotatedBoxesSeparateWhereBoundsOverlap) {
  // Two cubes turned 45 degrees, side by side on their diagonals: the bounds
  // touch, the boxes do not until they come closer.
  const WorldShape a = WorldShape::Box(Place({0, 0, 0}, {0, 45, 0}), Vector3(0), Vector3(1));
  const WorldShape far = WorldShape::Box(Place({1.3f, 0, 1.3f}, {0, 45, 0}), Vector3(0), Vector3(1));
  const WorldShape near = WorldShape::Box(Place({0.6f, 0, 0.6f}, {0, 45, 0}), Vector3(0), Vector3(1));
  EXPECT_TRUE(a.bounds.Intersects(far.bounds));
  EXPECT_FALSE(ShapesOverlap(a, far));
  EXPECT_TRUE(ShapesOverlap(a, near));
}

TEST(PhysicsWorldShape, PenetrationTakesTheShallowestAxis) {
  const WorldShape floor = WorldShape::Box(Place({0, 0, 0}), Vector3(0), {10, 1, 10});
  const struct {
    const char* what;
    WorldShape moving;
    Vector3 normal;
    float depth;
  } cases[] = {
      {"box sunk into the top", WorldShape::Box(Place({2, 0.9f, 0}), Vector3(0), Vector3(1)), {0, 1, 0}, 0.1f},
      {"sphere sunk into the top", WorldShape::Sphere(Place({0, 0.8f, 0}), Vector3(0), 0.5f), {0, 1, 0}, 0.2f},
      {"sphere centre inside", WorldShape::Sphere(Place({0, 0.3f, 0}), Vector3(0), 0.5f), {0, 1, 0}, 0.7f},
      {"box against the side", WorldShape::Box(Place({5.4f, 0, 0}), Vector3(0), Vector3(1)), {1, 0, 0}, 0.1f},
  };
  for (auto& c : cases) {
    Penetration p;
    ASSERT_TRUE(ShapesContact(c.moving, floor, 0, p)) << c.what;
    ExpectNear(p.normal, c.normal);
    EXPECT_NEAR(p.depth, c.depth, 1e-4f) << c.what;
  }
}

TEST(PhysicsWorldShape, BoxPushedOffSphereAwayFromIt) {
  const WorldShape ball = WorldShape::Sphere(Place({0, 0, 0}), Vector3(0), 1);
  const WorldShape box = WorldShape::Box(Place({0, 1.3f, 0}), Vector3(0), Vector3(1));
  Penetration p;
  ASSERT_TRUE(ShapesContact(box, ball, 0, p));
  ExpectNear(p.normal, {0, 1, 0});
  EXPECT_NEAR(p.depth, 0.2f, 1e-4f);
}

TEST(PhysicsWorldShape, MarginCountsTouchingButNotAsPenetration) {
  const WorldShape floor = WorldShape::Box(Place({0, 0, 0}), Vector3(0), {10, 1, 10});
  const WorldShape resting = WorldShape::Box(Place({0, 1.005f, 0}), Vector3(0), Vector3(1));
  Penetration p;
  EXPECT_FALSE(ShapesContact(resting, floor, 0, p));
  ASSERT_TRUE(ShapesContact(resting, floor, 0.01f, p));
  EXPECT_NEAR(p.depth, -0.005f, 1e-4f);
}

TEST(PhysicsWorldShape, RayEntersRotatedBoxOnItsFace) {
  // A cube turned 45 degrees about y: a ray along +x meets its corner edge at
  // the diagonal, and the face normal there points back and sideways.
  const WorldShape s = WorldShape::Box(Place({5, 0, 0}, {0, 45, 0}), Vector3(0), Vector3(1));
  RayShapeHit h;
  ASSERT_TRUE(RayHitsShape({0, 0, 0.2f}, {1, 0, 0}, 100, s, h));
  EXPECT_LT(h.distance, 5.0f);
  EXPECT_LT(h.normal.x, 0.0f);
  EXPECT_NEAR(glm::length(h.normal), 1.0f, 1e-5f);
}

TEST(PhysicsWorldShape, RayMissesBehindBeyondAndFromInside) {
  const WorldShape box = WorldShape::Box(Place({5, 0, 0}), Vector3(0), Vector3(1));
  const WorldShape ball = WorldShape::Sphere(Place({5, 0, 0}), Vector3(0), 0.5f);
  RayShapeHit h;
  for (const WorldShape* s : {&box, &ball}) {
    EXPECT_FALSE(RayHitsShape({0, 0, 0}, {-1, 0, 0}, 100, *s, h));  // behind
    EXPECT_FALSE(RayHitsShape({0, 0, 0}, {1, 0, 0}, 4, *s, h));     // too short
    EXPECT_FALSE(RayHitsShape({5, 0, 0}, {1, 0, 0}, 100, *s, h));   // from inside
    ASSERT_TRUE(RayHitsShape({0, 0, 0}, {1, 0, 0}, 4.5f, *s, h));
    EXPECT_NEAR(h.distance, 4.5f, 1e-4f);
    ExpectNear(h.normal, {-1, 0, 0});
  }
}

// Boxes square to the world skip the edge axes; the same boxes with their
// axes flipped take every axis, and must agree to the bit.
TEST(PhysicsWorldShape, SquareBoxesAgreeWithTheFullAxisTest) {
  uint32_t seed = 11;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  auto flipped = [](WorldShape s) {
    for (Vector3& axis : s.axis) axis = -axis;
    return s;
  };
  for (int i = 0; i < 2000; ++i) {
    const float margin = i % 2 ? 0.01f : 0.0f;
    // Sizes and gaps on a coarse lattice make exact touching common.
    auto coarse = [&](float range) { return std::round(next() * range * 8) / 8 + 0.01f * (i % 3 == 0); };
    const WorldShape a = WorldShape::Box(Place({coarse(2), coarse(2), coarse(2)}), Vector3(0),
                                         {coarse(1) + 0.125f, coarse(1) + 0.125f, coarse(1) + 0.125f});
    const WorldShape b = WorldShape::Box(Place({coarse(2), coarse(2), coarse(2)}), Vector3(0),
                                         {coarse(1) + 0.125f, coarse(1) + 0.125f, coarse(1) + 0.125f});
    Penetration fast, full;
    const bool hit = ShapesContact(a, b, margin, fast);
    ASSERT_EQ(hit, ShapesContact(flipped(a), flipped(b), margin, full)) << i;
    if (!hit) continue;
    EXPECT_EQ(fast.depth, full.depth) << i;
    const Vector3 d = a.center - b.center;
    // A zero offset keeps the sign of the axis it was tested on.
    if (d.x != 0 && d.y != 0 && d.z != 0) {
      EXPECT_EQ(fast.normal, full.normal) << i;
    }
  }
}

// Overlaps with a box square to the world take a short test on its three
// axes; it must give the general test's answer every time, touching and
// turned shapes included.
TEST(PhysicsWorldShape, SquareOverlapsAgreeWithTheGeneralTest) {
  SpeedUp* shortTest = SpeedUp::Find("square-overlaps");
  ASSERT_NE(shortTest, nullptr);
  uint32_t seed = 5;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  auto coarse = [&](float range) { return std::round(next() * range * 8) / 8; };
  auto shape = [&](int i) {
    const Vector3 at{coarse(2), coarse(2), coarse(2)};
    const Matrix4 m = i % 5 == 0 ? Place(at, {0, 0, 30}) : Place(at);
    return i % 3 == 0 ? WorldShape::Sphere(m, Vector3(0), coarse(1) + 0.125f)
                      : WorldShape::Box(m, Vector3(0), {coarse(1) + 0.125f, coarse(1) + 0.25f, coarse(1) + 0.125f});
  };
  for (int i = 0; i < 3000; ++i) {
    const WorldShape a = shape(i), b = shape(i / 2 + 1);
    shortTest->Set(false);
    const bool ab = ShapesOverlap(a, b), ba = ShapesOverlap(b, a);
    shortTest->Set(true);
    ASSERT_EQ(ShapesOverlap(a, b), ab) << i;
    ASSERT_EQ(ShapesOverlap(b, a), ba) << i;
  }
}

namespace {
// A box by hand: its axes need not come from a matrix, and its bounds are
// wide open so that the exact test always runs.
WorldShape HandBox(Vector3 center, Vector3 half, Vector3 x = {1, 0, 0}, Vector3 y = {0, 1, 0},
                   Vector3 z = {0, 0, 1}) {
  WorldShape s;
  s.center = center;
  s.halfExtents = half;
  s.axis[0] = x;
  s.axis[1] = y;
  s.axis[2] = z;
  s.bounds = {Vector3(-1e30f), Vector3(1e30f)};
  return s;
}

// Runs ShapesOverlap both ways with a speed-up on and off.
void ExpectSameWithAndWithout(SpeedUp* speedUp, const WorldShape& a, const WorldShape& b, const std::string& what) {
  speedUp->Set(false);
  const bool ab = ShapesOverlap(a, b), ba = ShapesOverlap(b, a);
  speedUp->Set(true);
  EXPECT_EQ(ShapesOverlap(a, b), ab) << what;
  EXPECT_EQ(ShapesOverlap(b, a), ba) << what;
}
}  // namespace

// A centre deep inside the other box answers without the axis test; it must
// be the axis test's answer, at the edge of deep enough and wherever the
// bound behind it does not hold.
TEST(PhysicsWorldShape, DeepOverlapsAgreeWithTheAxisTest) {
  SpeedUp* deep = SpeedUp::Find("deep-overlaps");
  ASSERT_NE(deep, nullptr);
  const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
  const Vector3 c = glm::normalize(Vector3(1, 0.01f, 0));  // 0.57 degrees off x
  const WorldShape turned = WorldShape::Box(Place({0.3f, 0.1f, 0}, {20, 35, 50}), Vector3(0), {1, 0.5f, 0.2f});
  const WorldShape coin = WorldShape::Box(Place({0.3f, 0.1f, 0.02f}, {0, 0, 30}), Vector3(0), {0.08f, 0.04f, 0.02f});
  const struct {
    const char* what;
    WorldShape a, b;
    bool overlap;
  } cases[] = {
      {"coin deep in a turned box", coin, turned, true},
      {"centre on the face, flat box",
       HandBox({0, 0.5f, 0}, {0.3f, 0, 0.3f}), HandBox({0, 0, 0}, Vector3(0.5f)), true},
      {"centre just inside the face", HandBox({0, 0.4999f, 0}, Vector3(0.01f)), HandBox({0, 0, 0}, Vector3(0.5f)), true},
      {"point box deep inside", HandBox({0.1f, 0.1f, 0}, Vector3(0)), HandBox({0, 0, 0}, Vector3(0.5f)), true},
      {"flat box holds no centre", HandBox({0.1f, 0, 0.1f}, Vector3(0.01f)), HandBox({0, 0, 0}, {0.5f, 0, 0.5f}), true},
      {"same turn: edge axes skipped", WorldShape::Box(Place({0.1f, 0, 0}, {10, 20, 30}), Vector3(0), Vector3(0.2f)),
       WorldShape::Box(Place({0, 0, 0}, {10, 20, 30}), Vector3(0), Vector3(1)), true},
      {"zero scale column", WorldShape::Box(Place({0.1f, 0, 0}, {0, 0, 0}, {0, 1, 1}), Vector3(0), Vector3(0.2f)),
       WorldShape::Box(Place({0, 0, 0}, {0, 45, 0}), Vector3(0), Vector3(1)), true},
      // A centre outside a thin face of a turned coin part: a thick box near
      // by is no reason to say yes.
      {"centre outside, close to a thick face",
       HandBox({-0.139560178f, -0.247082964f, 0}, {0.0749999955f, 0.00999999978f, 0.0599999987f}),
       HandBox({-0.151358262f, -0.276242793f, -0.0144000007f}, {0.0199999996f, 0.00999999978f, 0.00499999989f},
               {0.844327927f, 0.535826862f, 0}, {-0.535826862f, 0.844327927f, 0}),
       false},
      // Skewed axes span a flat slab: the centre's projections on the axes
      // look deep inside, yet it is far above.
      {"skewed axes", HandBox({0, 0.5f, 0}, Vector3(0.01f)), HandBox({0, 0, 0}, {1, 1, 1}, {1, 0, 0}, c), false},
      {"NaN centre", HandBox({nan, 0, 0}, Vector3(0.01f)), HandBox({0, 0, 0}, Vector3(0.5f)), true},
      {"infinite extent", HandBox({0, 0, 0}, {inf, 0.01f, 0.01f}), HandBox({0, 0.1f, 0}, Vector3(0.5f)), true},
      {"infinite centre", HandBox({inf, 0, 0}, Vector3(0.01f)), HandBox({0, 0, 0}, Vector3(0.5f)), false},
      {"NaN axis", HandBox({0, 0.3f, 0}, Vector3(0.01f), {nan, 0, 0}), HandBox({0, 0, 0}, Vector3(0.5f)), true},
  };
  for (const auto& k : cases) {
    deep->Set(false);
    EXPECT_EQ(ShapesOverlap(k.a, k.b), k.overlap) << k.what;
    ExpectSameWithAndWithout(deep, k.a, k.b, k.what);
  }
  // Turned boxes of mixed sizes, one centre near the other's faces, across
  // the depth at which the shortcut starts.
  uint32_t seed = 7;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 4000; ++i) {
    const Vector3 size{0.01f + next(), 0.01f + next(), 0.001f + next() * 0.1f};
    const WorldShape b = WorldShape::Box(Place({0, 0, 0}, {next() * 360, next() * 360, next() * 360}), Vector3(0), size);
    // Depth along b's third axis from a little outside to a little inside.
    const float depth = (next() - 0.5f) * 0.004f * (1 + i % 4);
    const Vector3 at = b.axis[0] * (next() - 0.5f) * size.x + b.axis[2] * (size.z * 0.5f - depth);
    const float s = i % 2 ? 1e-3f : next();
    const WorldShape a = WorldShape::Box(Place(at, {next() * 360, next() * 360, 0}), Vector3(0), {s, s, s * 0.25f});
    ExpectSameWithAndWithout(deep, a, b, "sweep " + std::to_string(i));
  }
}

// The trigger pass hands each shape's class in, and takes a square box for
// orthonormal without asking: the answer must be the plain test's, for
// square boxes with a negative zero in their axes too, deep or not.
TEST(PhysicsWorldShape, OverlapsByClassAgreeWithThePlainTest) {
  auto byClass = [](const WorldShape& a, const WorldShape& b) {
    return ShapesOverlap(a, OverlapClassOf(a), b, OverlapClassOf(b));
  };
  const float nan = std::nanf("");
  const Vector3 negX{-0.0f, 1, 0}, negY{1, -0.0f, 0};
  const WorldShape turned = WorldShape::Box(Place({0.3f, 0.1f, 0}, {20, 35, 50}), Vector3(0), {0.1f, 0.05f, 0.02f});
  const WorldShape shapes[] = {
      HandBox({0, 0, 0}, Vector3(0.5f)),
      HandBox({0.1f, 0.2f, 0}, Vector3(0.01f), negY, negX),
      HandBox({0, 0.4999f, 0}, Vector3(0.01f), {1, 0, -0.0f}),
      HandBox({0.3f, 0.1f, 0.01f}, {2, 0.2f, 0.4f}, negY),
      HandBox({nan, 0, 0}, Vector3(0.01f)),
      turned,
      WorldShape::Sphere(Place({0.3f, 0.12f, 0}), Vector3(0), 0.05f),
      WorldShape::Box(Place({0.3f, 0.1f, 0.02f}, {0, 0, 30}), Vector3(0), {0.08f, 0.04f, 0.02f}),
  };
  for (const WorldShape& a : shapes)
    for (const WorldShape& b : shapes) EXPECT_EQ(byClass(a, b), ShapesOverlap(a, b));
}

// A box placed by the turn kept from the box before must be bit for bit the
// box placed afresh, and a turn that differs in any bit, a zero's sign
// included, must not be taken. Sizes come twice in a row (the second takes
// the first's half sizes) and the last size under one turn is the first
// under the next, which must not take the extents of the old turn.
TEST(PhysicsWorldShape, BoxesSharingATurnAreBoxesPlacedAfresh) {
  auto same = [](const WorldShape& a, const WorldShape& b) {
    return std::memcmp(&a.center, &b.center, sizeof a.center) == 0 &&
           std::memcmp(&a.axis, &b.axis, sizeof a.axis) == 0 &&
           std::memcmp(&a.halfExtents, &b.halfExtents, sizeof a.halfExtents) == 0 &&
           std::memcmp(&a.bounds, &b.bounds, sizeof a.bounds) == 0;
  };
  const Matrix4 coin = Place({0.3f, 0.1f, 0}, {0, 0, 30});
  Matrix4 signed0 = Place({0.3f, 0.1f, 0});
  signed0[0][2] = -0.0f;  // a turn column (1, 0, -0): the axis keeps the sign
  Matrix4 zeroColumn = coin;
  zeroColumn[1] = Vector4(0);
  const Matrix4 turns[] = {coin,
                           glm::translate(coin, {0, 0.02f, 0}),
                           Place({0.3f, 0.1f, 0}),
                           signed0,
                           Place({0.3f, 0.1f, 0}, {0, 0, 30}, {2, 1, 1}),
                           zeroColumn,
                           zeroColumn};
  BoxTurn turn;
  for (const Matrix4& m : turns)
    for (const Vector3 size : {Vector3(0.08f, 0.08f, 0.02f), Vector3(0.08f, 0.04f, 0.02f),
                               Vector3(0.08f, 0.04f, 0.02f), Vector3(0.08f, -0.04f, 0.02f),
                               Vector3(0.08f, 0.08f, 0.02f)}) {
      const Vector3 centre{0, 0.01f, 0};
      EXPECT_TRUE(same(WorldShape::Box(m, centre, size, turn), WorldShape::Box(m, centre, size)));
    }
}
