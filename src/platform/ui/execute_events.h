#pragma once
// Delivery of pointer events to the handler interfaces of pointer_handlers.h.
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/pointer_handlers.h"

namespace Platform::UI {

// Whether `go` has an enabled component implementing H.
template <class H>
bool HasHandler(const GameObject* go) {
  for (auto& c : go->components())
    if (c->IsAlive() && c->isActiveAndEnabled() && c->template As<H>()) return true;
  return false;
}

// The nearest object from `go` upwards with a handler H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (HasHandler<H>(t->gameObject())) return t->gameObject();
  return nullptr;
}

// Calls `call(H&)` on every enabled handler H of `go`. A handler may
// deactivate or destroy objects; the component list is read by index.
template <class H, class F>
bool Execute(GameObject* go, F&& call) {
  if (!go || !go->IsAlive()) return false;
  bool any = false;
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
    if (H* h = c->template As<H>()) {
      call(*h);
      any = true;
    }
  }
  return any;
}

// Execute on the nearest handler from `go` upwards; returns the object that
// handled it, or null.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
  GameObject* target = GetEventHandler<H>(go);
  if (target) Execute<H>(target, call);
  return target;
}

}  // namespace Platform::UI
