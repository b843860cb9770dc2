#pragma once
// Vector helpers returning new values: one component replaced or shifted,
// projections on axes and lines, and the launch velocity of a thrown body.
#include "platform/core/math.h"

namespace TovmarGame::Utilities::Extensions {

using Platform::Vector2;
using Platform::Vector3;

class VectorExtensions {
 public:
  static Vector2 XY(const Vector3& v) { return {v.x, v.y}; }

  static Vector3 WithX(const Vector3& v, float x) { return {x, v.y, v.z}; }
  static Vector3 WithY(const Vector3& v, float y) { return {v.x, y, v.z}; }
  static Vector3 WithZ(const Vector3& v, float z) { return {v.x, v.y, z}; }
  static Vector2 WithX(const Vector2& v, float x) { return {x, v.y}; }
  static Vector2 WithY(const Vector2& v, float y) { return {v.x, y}; }
  static Vector3 WithZ(const Vector2& v, float z) { return {v.x, v.y, z}; }

  static Vector3 WithAddX(const Vector3& v, float x) { return {v.x + x, v.y, v.z}; }
  static Vector3 WithAddY(const Vector3& v, float y) { return {v.x, v.y + y, v.z}; }
  static Vector3 WithAddZ(const Vector3& v, float z) { return {v.x, v.y, v.z + z}; }
  static Vector2 WithAddX(const Vector2& v, float x) { return {v.x + x, v.y}; }
  static Vector2 WithAddY(const Vector2& v, float y) { return {v.x, v.y + y}; }

  // Projection on the axis through the origin; a near-zero axis gives zero.
  static Vector3 NearestPointOnAxis(Vector3 axisDirection, const Vector3& point, bool isNormalized = false);
  static Vector3 NearestPointOnLine(Vector3 lineDirection, const Vector3& point, const Vector3& pointOnLine,
                                    bool isNormalized = false);

  static bool IsNaNOrInfinity(const Vector3& v);
  static bool IsNaNOrInfinity(const Vector2& v);

  // The velocity that carries a body launched initAngle degrees above the
  // horizontal from objectPosition to targetPosition under gravity (the
  // physics gravity when none is given). Zero for an angle of 0 or a target
  // that cannot be reached at that angle.
  static Vector3 CalculateShootPhysics(const Vector3& objectPosition, const Vector3& targetPosition, float initAngle,
                                       const Vector3& gravity);
  static Vector3 CalculateShootPhysics(const Vector3& objectPosition, const Vector3& targetPosition, float initAngle);
};

}  // namespace TovmarGame::Utilities::Extensions
