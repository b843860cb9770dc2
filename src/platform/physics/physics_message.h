#pragma once
// The trigger and contact messages of one step and their delivery: every
// component of the receiving object gets the call, disabled components
// included (so a reaction can enable them), as long as the object is alive
// and active. Components added by a callback are called too.
namespace Platform {

class Collider;

enum class PhysicsMessageKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

struct PhysicsMessage {
  PhysicsMessageKind kind;
  Collider* a;
  Collider* b;
};

// Sends the message to the object of `receiver`, naming `other`.
void SendPhysicsMessage(PhysicsMessageKind kind, Collider* receiver, Collider* other);
// Whether a stay goes only to objects with a component that handles stays
// (else to every component, whose base stay does nothing).
bool StaysOnlyToHandlers();

}  // namespace Platform
