#include "platform/physics/physics_message.h"

#include "platform/core/game_object.h"
#include "platform/core/speed_up.h"
#include "platform/physics/collider.h"

namespace Platform {

namespace {
SpeedUp kStaysToHandlers{"stays", "trigger stays go only to objects with a component that handles them"};
}  // namespace

bool StaysOnlyToHandlers() { return kStaysToHandlers.on(); }

void SendPhysicsMessage(PhysicsMessageKind kind, Collider* receiver, Collider* other) {
  GameObject* go = receiver->gameObject();
  // Every other component's stay is the empty base one: calling it changes nothing.
  if (kind == PhysicsMessageKind::TriggerStay && go->stayHandlers() == 0 && kStaysToHandlers.on()) return;
  // Index loop: a callback may add components to this object.
  for (size_t i = 0; i < go->components().size(); ++i) {
    if (!IsAlive(go) || !go->activeInHierarchy()) return;
    Component* c = go->components()[i].get();
    if (!c->IsAlive() || !c->awoken()) continue;
    switch (kind) {
      case PhysicsMessageKind::TriggerEnter: c->OnTriggerEnter(other); break;
      case PhysicsMessageKind::TriggerStay: c->OnTriggerStay(other); break;
      case PhysicsMessageKind::TriggerExit: c->OnTriggerExit(other); break;
      case PhysicsMessageKind::CollisionEnter: c->OnCollisionEnter(other); break;
    }
  }
}

}  // namespace Platform
