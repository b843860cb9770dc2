#pragma once
// The casts game code uses, on the current engine's PhysicsWorld. Disabled
// colliders and inactive objects are never hit; triggers are hit unless the
// cast says QueryTriggerInteraction::Ignore (or the world's setting does).
#include <limits>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/ray.h"

namespace Platform::Physics {

inline constexpr int kIgnoreRaycastLayer = 1 << 2;
inline constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
inline constexpr int kAllLayers = ~0;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The nearest collider along the ray within maxDistance.
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, RaycastHit& hit,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// The nearest collider between two points.
bool Linecast(const Vector3& start, const Vector3& end, int layerMask, RaycastHit& hit,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Every collider along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                   int layerMask = kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Layer pairs that never touch (rest, triggers, contacts).
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
Vector3 gravity();
void SetGravity(const Vector3& g);

}  // namespace Platform::Physics
