#pragma once
// Base of the colliders. A collider is in the physics world while it is
// enabled and its object is active in the hierarchy: it registers with
// PhysicsWorld in OnEnable and leaves it in OnDisable. Its layer is its
// object's layer; its body is the nearest Rigidbody on its object or above.
#include <cstdint>

#include "platform/core/game_object.h"
#include "platform/physics/bounds.h"
#include "platform/physics/world_shape.h"

namespace Platform {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on) {
    if (on == isTrigger_) return;
    isTrigger_ = on;
    TellWorld();
  }
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c) {
    center_ = c;
    ReshapedLocally();
  }
  int layer() const { return gameObject()->layer(); }

  // The body this collider moves with (null for a static collider). Follows
  // bodies being added and removed; a collider moved under another parent
  // keeps its body until the next body change.
  Rigidbody* attachedRigidbody() const { return body_; }

  // World-space axis-aligned bounds from the current transform.
  Bounds bounds() const { return ComputeWorldShape().bounds; }
  // The shape placed by the current transform (scale and rotation included).
  WorldShape ComputeWorldShape() const;
  // The shape placed by a world matrix, for a caller that holds the
  // transform's already; a box may take its axes from `turn` and leaves
  // them there.
  virtual WorldShape ShapeUnder(const Matrix4& localToWorld, BoxTurn& turn) const = 0;
  // The same shape written over `out`: a box writes it there, with no copy.
  virtual void PlaceUnder(const Matrix4& localToWorld, BoxTurn& turn, WorldShape& out) const {
    out = ShapeUnder(localToWorld, turn);
  }

  void OnEnable() override;
  void OnDisable() override;

  // Counts changes of the local shape (centre, size, radius), so that the
  // world re-places a shape only when it or its transform changed.
  uint32_t shapeRevision() const { return shapeRevision_; }

 protected:
  void ReshapedLocally() {
    ++shapeRevision_;
    TellWorld();
  }

 private:
  friend class PhysicsWorld;
  // The world places only the colliders it was told about.
  void TellWorld();
  PhysicsWorld* world_ = nullptr;  // while registered
  bool isTrigger_ = false;
  Vector3 center_{0, 0, 0};
  Rigidbody* body_ = nullptr;  // kept by PhysicsWorld
  int slot_ = -1;              // index in PhysicsWorld while registered
  uint32_t shapeRevision_ = 0;
};

}  // namespace Platform
