#pragma once
// A ray and what a cast along it found.
#include "platform/core/math.h"

namespace Platform {

class Collider;
class Rigidbody;
class Transform;

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  Collider* collider = nullptr;  // valid within the frame of the cast
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;

  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

// Whether ray and line casts report trigger colliders. UseGlobal follows
// PhysicsWorld::queriesHitTriggers (on by default).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace Platform
