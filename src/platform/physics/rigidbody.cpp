/*
 * Keeps a body's motion state between fixed steps and writes it to the transform. Move requests
 * are only stored, the latest replacing earlier ones, until ApplyPendingMove carries them out.
 * Integrate turns gravity and drag into velocity, then velocity into a shift. Enabling and
 * disabling add the body to the physics world and take it out.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"

namespace Platform {

void Rigidbody::SetIsKinematic(bool on) {
  if (on && !isKinematic_) velocity_ = Vector3(0);
  isKinematic_ = on;
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  velocity_ = WithoutFrozenAxes(velocity_);
}

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::MovePosition(const Vector3& p) {
  pendingPosition_ = p;
  hasPendingPosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  pendingRotation_ = q;
  hasPendingRotation_ = true;
}

void Rigidbody::OnEnable() { Engine::Current().Module<PhysicsWorld>().Register(this); }

void Rigidbody::OnDisable() {
  if (auto* world = Engine::Current().FindModule<PhysicsWorld>()) world->Unregister(this);
}

void Rigidbody::ApplyPendingMove() {
  if (hasPendingPosition_) transform()->SetPosition(pendingPosition_);
  if (hasPendingRotation_) transform()->SetRotation(pendingRotation_);
  hasPendingPosition_ = hasPendingRotation_ = false;
}

Vector3 Rigidbody::WithoutFrozenAxes(Vector3 v) const {
  if (HasAny(constraints_, RigidbodyConstraints::FreezePositionX)) v.x = 0;
  if (HasAny(constraints_, RigidbodyConstraints::FreezePositionY)) v.y = 0;
  if (HasAny(constraints_, RigidbodyConstraints::FreezePositionZ)) v.z = 0;
  return v;
}

void Rigidbody::Integrate(float dt, const Vector3& gravity) {
  if (isKinematic_) return;
  if (useGravity_) velocity_ += gravity * dt;
  // Dividing keeps the factor above zero, so strong drag cannot reverse the motion: drag 50 with
  // dt 0.02 halves the velocity.
  if (drag_ > 0) velocity_ *= 1.0f / (1.0f + drag_ * dt);
  // Gravity may just have added speed along a frozen axis.
  velocity_ = WithoutFrozenAxes(velocity_);
  if (velocity_ != Vector3(0)) transform()->Translate(velocity_ * dt);
}

}  // namespace Platform
