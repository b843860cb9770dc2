/*
 * Builds boxes, spheres and bodies, steps an engine by a fixed time, and logs the messages an
 * object receives as text. The builders take no engine, so a test creates its Engine first, then
 * the objects, and then calls Steps to let physics run and fill the logs.
 */
#pragma once
// Scene building and a message recorder shared by the physics tests.
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace PhysicsTest {

using namespace Platform;

// Records every physics message its object gets, as "Enter:Other".
class Recorder : public Component {
 public:
  std::vector<std::string> log;
  void OnTriggerEnter(Collider* other) override { Note("Enter", other); }
  void OnTriggerStay(Collider* other) override { Note("Stay", other); }
  void OnTriggerExit(Collider* other) override { Note("Exit", other); }
  void OnCollisionEnter(Collider* other) override { Note("Collision", other); }
  int Count(const std::string& entry) const {
    int n = 0;
    // The comparison yields 0 or 1, so n grows by one for each exact match.
    for (auto& e : log) n += e == entry;
    return n;
  }

 private:
  // The other object's name is copied into the log while the message is handled, so a test can
  // still read the entry after that object has been destroyed.
  void Note(const char* what, Collider* other) { log.push_back(std::string(what) + ":" + other->gameObject()->name()); }
};

inline GameObject* MakeBox(const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
  GameObject* go = CreateGameObject(name);
  go->transform()->SetPosition(at);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}

inline GameObject* MakeSphere(const std::string& name, Vector3 at, float radius, bool trigger = false) {
  GameObject* go = CreateGameObject(name);
  go->transform()->SetPosition(at);
  auto* s = go->AddComponent<SphereCollider>();
  s->SetRadius(radius);
  s->SetIsTrigger(trigger);
  return go;
}

inline Rigidbody* AddBody(GameObject* go, bool kinematic) {
  auto* rb = go->AddComponent<Rigidbody>();
  rb->SetIsKinematic(kinematic);
  return rb;
}

constexpr float kStep = 0.02f;
// Two steps advance the engine by 0.04 seconds.
inline void Steps(Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.Tick(kStep);
}

}  // namespace PhysicsTest
