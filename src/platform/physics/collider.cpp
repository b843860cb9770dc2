#include "platform/physics/collider.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"

namespace Platform {

WorldShape Collider::ComputeWorldShape() const {
  BoxTurn turn;
  return ShapeUnder(transform()->localToWorldMatrix(), turn);
}

void Collider::TellWorld() {
  if (world_) world_->Touch(slot_);
}

void Collider::OnEnable() { Engine::Current().Module<PhysicsWorld>().Register(this); }

void Collider::OnDisable() {
  // The world may already be gone while the engine shuts down.
  if (auto* world = Engine::Current().FindModule<PhysicsWorld>()) world->Unregister(this);
}

}  // namespace Platform
