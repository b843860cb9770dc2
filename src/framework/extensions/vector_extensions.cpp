/*
 * Projects points on axes and lines, tests vectors for non-finite components and solves the launch
 * velocity of a thrown body. The functions keep no state between calls. The launch solver finds
 * the speed in the vertical plane through both positions, then turns the result about the up axis
 * toward the target, and relies on the non-finite test to detect failure.
 */
#include "framework/extensions/vector_extensions.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/physics.h"

namespace TovmarGame::Utilities::Extensions {

namespace {
bool Finite(float f) { return std::isfinite(f); }

// Angle in degrees between two vectors, 0 when either has no length.
float AngleBetween(const Vector3& a, const Vector3& b) {
  const float la = glm::length(a);
  const float lb = glm::length(b);
  if (la < 1e-15f || lb < 1e-15f) return 0;
  // Rounding can push the quotient just past 1 or -1, where acos returns NaN.
  const float c = glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
  return glm::degrees(std::acos(c));
}
}  // namespace

Vector3 VectorExtensions::NearestPointOnAxis(Vector3 axisDirection, const Vector3& point, bool isNormalized) {
  if (!isNormalized) {
    const float len = glm::length(axisDirection);
    axisDirection = len > 1e-5f ? axisDirection / len : Vector3(0);
  }
  // The direction enters twice, so a caller passing isNormalized must supply unit length: (2,0,0)
  // with point (3,0,0) would give 12 along x instead of 3.
  return axisDirection * glm::dot(point, axisDirection);
}

Vector3 VectorExtensions::NearestPointOnLine(Vector3 lineDirection, const Vector3& point, const Vector3& pointOnLine,
                                             bool isNormalized) {
  if (!isNormalized) {
    const float len = glm::length(lineDirection);
    // A direction of length 1e-5 or less becomes zero, so the result is pointOnLine itself.
    lineDirection = len > 1e-5f ? lineDirection / len : Vector3(0);
  }
  return pointOnLine + lineDirection * glm::dot(point - pointOnLine, lineDirection);
}

bool VectorExtensions::IsNaNOrInfinity(const Vector3& v) { return !Finite(v.x) || !Finite(v.y) || !Finite(v.z); }
bool VectorExtensions::IsNaNOrInfinity(const Vector2& v) { return !Finite(v.x) || !Finite(v.y); }

Vector3 VectorExtensions::CalculateShootPhysics(const Vector3& objectPosition, const Vector3& targetPosition,
                                                float initAngle, const Vector3& gravity) {
  if (initAngle == 0) return Vector3(0);
  const float g = glm::length(gravity);
  const float theta = glm::radians(initAngle);
  const Vector3 flatObject(objectPosition.x, 0, objectPosition.z);
  const Vector3 flatTarget(targetPosition.x, 0, targetPosition.z);
  const float d = glm::distance(flatObject, flatTarget);
  const float h = objectPosition.y - targetPosition.y;

  // The root needs d * tan(theta) + h above zero, h being the launch height over the target. With
  // 45 degrees, g 10, d 10 and h 0 it is sqrt(50), about 7.07, and dividing by the cosine gives
  // speed 10. With h -12 the divisor is -2 and the root is NaN.
  const float speed = (1.0f / std::cos(theta)) * std::sqrt(0.5f * g * d * d / (d * std::tan(theta) + h));
  const Vector3 local(0, speed * std::sin(theta), speed * std::cos(theta));

  float yaw = AngleBetween(Platform::kForward, flatTarget - flatObject);
  // AngleBetween gives 0 to 180 without a side, so a target at smaller x needs the negative angle.
  if (!(targetPosition.x > objectPosition.x)) yaw = -yaw;
  const Vector3 velocity = glm::angleAxis(glm::radians(yaw), Platform::kUp) * local;
  if (IsNaNOrInfinity(velocity)) {
    // An unreachable target (the root goes negative) or a vertical launch.
    Platform::Log::Error("CalculateShootPhysics: no launch velocity reaches the target at this angle");
    return Vector3(0);
  }
  return velocity;
}

Vector3 VectorExtensions::CalculateShootPhysics(const Vector3& objectPosition, const Vector3& targetPosition,
                                                float initAngle) {
  return CalculateShootPhysics(objectPosition, targetPosition, initAngle, Platform::Physics::gravity());
}

}  // namespace TovmarGame::Utilities::Extensions
