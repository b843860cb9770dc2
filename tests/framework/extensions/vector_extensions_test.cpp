/*
 * Checks vector helpers that replace one component, project points on axes and lines, spot
 * non-finite values and find a launch velocity. Results are compared exactly where the arithmetic
 * gives whole numbers, and within a tolerance or bound for launch velocities that are not round.
 */
#include "framework/extensions/vector_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using TovmarGame::Utilities::Extensions::VectorExtensions;
using Platform::Vector2;
using Platform::Vector3;

TEST(VectorExtensions, OneComponentReplacedOrShifted) {
  const Vector3 v(1, 2, 3);
  EXPECT_EQ(VectorExtensions::WithX(v, 9), Vector3(9, 2, 3));
  EXPECT_EQ(VectorExtensions::WithY(v, 9), Vector3(1, 9, 3));
  EXPECT_EQ(VectorExtensions::WithZ(v, 9), Vector3(1, 2, 9));
  EXPECT_EQ(VectorExtensions::WithAddX(v, 1), Vector3(2, 2, 3));
  EXPECT_EQ(VectorExtensions::WithAddY(v, 1), Vector3(1, 3, 3));
  EXPECT_EQ(VectorExtensions::WithAddZ(v, 1), Vector3(1, 2, 4));
  EXPECT_EQ(VectorExtensions::WithZ(Vector2(1, 2), 5), Vector3(1, 2, 5));
  EXPECT_EQ(VectorExtensions::XY(v), Vector2(1, 2));
}

TEST(VectorExtensions, ProjectionsOnAxesAndLines) {
  // The axis has length 2, which must not affect the result: projecting with the raw vector would
  // give x = 3 * 2 * 2 = 12.
  EXPECT_EQ(VectorExtensions::NearestPointOnAxis({2, 0, 0}, {3, 4, 5}), Vector3(3, 0, 0));
  // An axis this short gives no usable direction, so the result is zero.
  EXPECT_EQ(VectorExtensions::NearestPointOnAxis({1e-6f, 0, 0}, {3, 4, 5}), Vector3(0));
  // The offset from the line's point is (2, 4, 4). Its part along Y is 4, which added to (1, 0, 1)
  // gives (1, 4, 1).
  EXPECT_EQ(VectorExtensions::NearestPointOnLine({0, 1, 0}, {3, 4, 5}, {1, 0, 1}), Vector3(1, 4, 1));
}

TEST(VectorExtensions, NaNOrInfinity) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(VectorExtensions::IsNaNOrInfinity(Vector3(1, 2, 3)));
  EXPECT_TRUE(VectorExtensions::IsNaNOrInfinity(Vector3(1, nan, 3)));
  EXPECT_TRUE(VectorExtensions::IsNaNOrInfinity(Vector3(1, 2, -inf)));
}

TEST(VectorExtensions, ShootPhysicsReachesATargetAhead) {
  const Vector3 g(0, -9.81f, 0);
  const Vector3 v = VectorExtensions::CalculateShootPhysics({0, 0, 0}, {0, 0, 10}, 45, g);
  // At 45 degrees over level ground the speed is sqrt(10 * 9.81) = 9.90, and its upward and
  // forward parts are both 9.90 * 0.707 = 7.00.
  EXPECT_NEAR(glm::length(v), 9.90f, 0.01f);
  EXPECT_NEAR(v.x, 0, 1e-4f);
  EXPECT_NEAR(v.y, 7.00f, 0.01f);
  EXPECT_NEAR(v.z, 7.00f, 0.01f);
}

TEST(VectorExtensions, ShootPhysicsTurnsTowardTheTargetSide) {
  const Vector3 g(0, -9.81f, 0);
  // The distance is again 10, so the horizontal part is about 7.00, now along X and signed by the
  // target's side.
  EXPECT_GT(VectorExtensions::CalculateShootPhysics({0, 0, 0}, {10, 0, 0}, 45, g).x, 6.9f);
  EXPECT_LT(VectorExtensions::CalculateShootPhysics({0, 0, 0}, {-10, 0, 0}, 45, g).x, -6.9f);
}

TEST(VectorExtensions, ShootPhysicsGivesZeroWhenItCannot) {
  const Vector3 g(0, -9.81f, 0);
  // A flat shot drops below its launch height at once and cannot meet a level target.
  EXPECT_EQ(VectorExtensions::CalculateShootPhysics({0, 0, 0}, {0, 0, 10}, 0, g), Vector3(0));
  // Far above the launch line at a shallow angle: no real speed reaches it.
  EXPECT_EQ(VectorExtensions::CalculateShootPhysics({0, 0, 0}, {0, 100, 1}, 10, g), Vector3(0));
}
