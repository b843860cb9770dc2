#pragma once
// A physics body, added at run time. Dynamic bodies fall under gravity and
// come to rest on non-trigger colliders (never on each other); kinematic
// bodies go where their transform or MovePosition puts them and only take
// part in trigger and contact messages. There is no rotation dynamics: a
// body turns only when its transform is turned, so the rotation constraints
// are kept for callers that read them.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Platform {

class PhysicsWorld;

enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (set & flags) != RigidbodyConstraints::None;
}

class Rigidbody : public Component {
 public:
  bool isKinematic() const { return isKinematic_; }
  // Becoming kinematic drops the velocity, so that switching back does not
  // fling the body with a speed it had long ago.
  void SetIsKinematic(bool on);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on) { useGravity_ = on; }
  const Vector3& velocity() const { return velocity_; }
  void SetVelocity(const Vector3& v) { velocity_ = v; }
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d < 0 ? 0 : d; }
  float mass() const { return mass_; }
  void SetMass(float m) { mass_ = m; }
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);

  Vector3 position() const;
  // Moves the body at the next fixed step (kinematic bodies are meant to be
  // moved this way; a dynamic body is teleported).
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void ApplyPendingMove();
  void Integrate(float dt, const Vector3& gravity);
  // Zeroes the parts of v along frozen position axes.
  Vector3 WithoutFrozenAxes(Vector3 v) const;

  bool isKinematic_ = false;
  bool useGravity_ = true;
  Vector3 velocity_{0, 0, 0};
  float drag_ = 0;
  float mass_ = 1;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  bool hasPendingPosition_ = false;
  bool hasPendingRotation_ = false;
  Vector3 pendingPosition_{0, 0, 0};
  Quaternion pendingRotation_{1, 0, 0, 0};
  int slot_ = -1;  // index in PhysicsWorld while registered
};

}  // namespace Platform
