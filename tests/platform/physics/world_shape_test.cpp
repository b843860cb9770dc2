#include "platform/physics/world_shape.h"

#include <gtest/gtest.h>

#include <cmath>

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
