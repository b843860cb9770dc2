#pragma once
// Casts a ray (or a line) whenever its owner asks, and reports colliders
// entering, staying on and leaving it. Owns only the collider of the last
// cast. Raises onRayEnter, onRayStay and onRayExit (wired in the scene).
#include <string_view>

#include "framework/events/wired_event.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/ray.h"

namespace TovmarGame::Utilities {

class RayCaster : public Platform::Component {
 public:
  enum class Direction : int { Forward = 0, Backward = 1, Up = 2, Down = 3 };
  using ColliderEvent = EventBroadcastSystem::WiredEvents::WiredEvent<Platform::Collider*>;

  Direction direction = Direction::Forward;
  Platform::Ref<Platform::GameObject> startTransform;  // ray origin and axes; line start
  Platform::Ref<Platform::GameObject> endTransform;    // line end
  Platform::Vector3 offset{0, 0, 0};
  float rayLength = 0;
  int layerMask = ~0;
  ColliderEvent onRayEnter;
  ColliderEvent onRayStay;
  ColliderEvent onRayExit;

  // Whether something was hit; fires the events for the change.
  bool CastRay();
  bool CastLine();

  // existingMask with the named layer's bit; an unknown name adds nothing.
  static int GetLayerMask(std::string_view layerName, int existingMask);

  const Platform::RaycastHit& hit() const { return _hit; }

 private:
  Platform::Vector3 GetNormalizedDirection() const;
  void ProcessCollider(Platform::Collider* c);

  Platform::Ref<Platform::Collider> _previousCollider;
  Platform::RaycastHit _hit;
  Platform::Vector3 _direction{0, 0, 1};
  Platform::Vector3 _origin{0, 0, 0};
};

}  // namespace TovmarGame::Utilities
