/*
 * Casts a ray or a line and turns the result into enter, stay and exit events by comparing the
 * collider with that of the previous cast. Both kinds of cast share the stored hit and the
 * remembered collider, so a line cast after a ray cast continues the same sequence of events.
 */
#include "framework/input/ray_caster.h"

#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"

namespace TovmarGame::Utilities {

using Platform::Vector3;

namespace {
// The placement casts start from: the start object's, else this one's.
const Platform::Transform* Placement(const Platform::Ref<Platform::GameObject>& go, const Platform::Component& self) {
  return go ? go->transform() : self.transform();
}
}  // namespace

Vector3 RayCaster::GetNormalizedDirection() const {
  const Platform::Transform* t = Placement(startTransform, *this);
  switch (direction) {
    case Direction::Forward: return t->forward();
    case Direction::Backward: return -t->forward();
    case Direction::Up: return t->up();
    case Direction::Down: return -t->up();
  }
  return t->forward();
}

bool RayCaster::CastRay() {
  _direction = GetNormalizedDirection();
  // The offset is added as it stands, without being turned by the placement's rotation.
  _origin = Placement(startTransform, *this)->position() + offset;
  // Cleared so that a miss does not leave the previous cast's data in hit().
  _hit = {};
  const bool any = Platform::Physics::Raycast(_origin, _direction, rayLength, layerMask, _hit);
  ProcessCollider(any ? _hit.collider : nullptr);
  return any;
}

bool RayCaster::CastLine() {
  // The line runs between the two placements alone; offset and rayLength play no part.
  const Vector3 start = Placement(startTransform, *this)->position();
  const Vector3 end = Placement(endTransform, *this)->position();
  _hit = {};
  const bool any = Platform::Physics::Linecast(start, end, layerMask, _hit);
  ProcessCollider(any ? _hit.collider : nullptr);
  return any;
}

void RayCaster::ProcessCollider(Platform::Collider* c) {
  Platform::Collider* previous = _previousCollider.get();
  if (!c) {
    if (previous) onRayExit.Invoke(previous);
  } else if (c == previous) {
    onRayStay.Invoke(c);
  } else {
    // Moving straight from one collider to another fires both events in one cast, the exit first.
    if (previous) onRayExit.Invoke(previous);
    onRayEnter.Invoke(c);
  }
  _previousCollider = c;
}

int RayCaster::GetLayerMask(std::string_view layerName, int existingMask) {
  const int layer = Platform::LayerMask::NameToLayer(layerName);
  if (layer < 0 || layer >= Platform::LayerMask::kLayerCount) return existingMask;
  // Layer 3 added to mask 1 gives 1 | 8 = 9. The shift is unsigned so that bit 31 does not run
  // into the sign.
  return static_cast<int>(static_cast<uint32_t>(existingMask) | (uint32_t{1} << layer));
}

}  // namespace TovmarGame::Utilities
