/*
 * Thin free functions over the current engine's PhysicsWorld, which is looked up again on each
 * call, so no state is kept here.
 */
#include "platform/physics/physics.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace Platform {

// Null when the hit holds no collider, so check before use.
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

namespace Physics {

namespace {
PhysicsWorld& World() { return Engine::Current().Module<PhysicsWorld>(); }
}  // namespace

// The world normalises direction, so (0,0,2) with maxDistance 5 reaches 5 units, not 10. On a
// miss, hit keeps its old contents.
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, RaycastHit& hit,
             QueryTriggerInteraction triggers) {
  return World().Raycast(origin, direction, maxDistance, layerMask, triggers, hit);
}

bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, maxDistance, layerMask, hit, triggers);
}

bool Linecast(const Vector3& start, const Vector3& end, int layerMask, RaycastHit& hit,
              QueryTriggerInteraction triggers) {
  const Vector3 d = end - start;
  const float len = glm::length(d);
  // Coinciding points give no direction to divide out; the negated test also turns away a NaN
  // length.
  if (!(len > 0)) return false;
  // From (0,0,0) to (0,3,4) this casts along (0,0.6,0.8) for 5 units.
  return World().Raycast(start, d / len, len, layerMask, triggers, hit);
}

std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  World().RaycastAll(origin, direction, maxDistance, layerMask, triggers, hits);
  return hits;
}

// Set for both orders of the pair; layers outside the table change nothing.
void IgnoreLayerCollision(int a, int b, bool ignore) { World().IgnoreLayerCollision(a, b, ignore); }
bool GetIgnoreLayerCollision(int a, int b) { return World().GetIgnoreLayerCollision(a, b); }
Vector3 gravity() { return World().gravity(); }
void SetGravity(const Vector3& g) { World().SetGravity(g); }

}  // namespace Physics
}  // namespace Platform
