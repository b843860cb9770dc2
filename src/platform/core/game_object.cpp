/*
 * Turns changes of active state into component hooks. Attaching a component, SetActive and a
 * parent change lead to ActivateComponent or DisableComponent, whose flags on the component hold
 * Awake to one call and keep OnEnable and OnDisable paired. Activate and Deactivate cover a
 * subtree, an object's own components before its children. While the engine's defer depth is above
 * zero, waking only queues the object there.
 */
#include "platform/core/game_object.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace Platform {

namespace {
std::unordered_map<std::type_index, int>& Orders() {
  // Built on first use, so a static initializer elsewhere can already set an order.
  static std::unordered_map<std::type_index, int> orders;
  return orders;
}
}  // namespace

// Attach copies the order into the component, so a change here reaches only components added
// later.
void ExecutionOrder::Set(std::type_index type, int order) { Orders()[type] = order; }
int ExecutionOrder::Of(std::type_index type) {
  auto it = Orders().find(type);
  return it == Orders().end() ? 0 : it->second;
}

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  if (!IsAlive()) return false;
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject()->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on || !IsAlive()) return;
  // Read before the flag changes. Under an inactive parent both reads are false, so the flag
  // changes but no hook runs.
  const bool was = activeInHierarchy();
  SetActiveFlag(on);
  const bool now = activeInHierarchy();
  if (was == now) return;
  if (now) {
    Activate();
  } else {
    Deactivate();
  }
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
  const bool now = activeInHierarchy();
  if (now == wasActiveInHierarchy) return;
  if (now) {
    Activate();
  } else {
    Deactivate();
  }
}

void GameObject::Attach(std::unique_ptr<Component> c, std::type_index type, uint8_t frameHooks) {
  Engine& engine = Engine::Current();
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->transform_ = &transform_;
  raw->executionOrder_ = ExecutionOrder::Of(type);
  raw->frameHooks_ = frameHooks;
  if (frameHooks & Component::kTriggerStay) ++stayHandlers_;
  raw->sequence_ = engine.NextSequence();
  components_.push_back(std::move(c));
  engine.RegisterBehaviour(raw);
  if (!activeInHierarchy()) return;
  if (engine.deferDepth() > 0) {
    engine.AddDeferredObject(this);
  } else {
    ActivateComponent(raw);
  }
}

void GameObject::ActivateComponent(Component* c) {
  if (!c->IsAlive() || !activeInHierarchy()) return;
  if (!c->awoken_) {
    // Set before the call, so an Awake that switches its own object off and on cannot run a second
    // time.
    c->awoken_ = true;
    c->Awake();
    // The creation step may have destroyed this object (a duplicate single
    // component does) or deactivated it.
    if (!c->IsAlive() || !activeInHierarchy()) return;
  }
  if (c->enabled_ && !c->enableCalled_) {
    c->enableCalled_ = true;
    c->OnEnable();
  }
  if (c->IsAlive() && c->enabled_ && !c->started_ && !c->startQueued_) Engine::Current().QueueStart(c);
}

void GameObject::DisableComponent(Component* c) {
  // A component whose OnEnable never ran gets no OnDisable, but its routines are stopped either
  // way.
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
  Engine::Current().routines().StopAll(c);
}

// Calls f on each child as the children are now (a child's hooks may
// change the list), until f says stop; the copy lives on a stack that the
// children's own walks grow past this share and give back.
template <class F>
void GameObject::ForEachChild(F&& f) {
  if (transform_.children().empty()) return;
  if (!kScratchLists.on()) {
    const std::vector<Transform*> kids = transform_.children();
    for (Transform* k : kids)
      if (!f(k->gameObject())) return;
    return;
  }
  static std::vector<Transform*> scratch;
  // With three children at base 0 this walk holds slots 0 to 2; a child with two of its own uses 3
  // and 4, then shrinks back to 3. Slots are read by index because such a nested insert may move
  // the buffer.
  const size_t base = scratch.size();
  scratch.insert(scratch.end(), transform_.children().begin(), transform_.children().end());
  const size_t end = scratch.size();
  for (size_t i = base; i < end; ++i)
    if (!f(scratch[i]->gameObject())) break;
  scratch.resize(base);
}

void GameObject::Activate() {
  Engine& engine = Engine::Current();
  if (engine.deferDepth() > 0) {
    engine.AddDeferredObject(this);
  } else {
    // The size is read again each round because a hook may add components; one that Attach already
    // woke is passed over by its flags.
    for (size_t i = 0; i < components_.size() && activeInHierarchy(); ++i) ActivateComponent(components_[i].get());
  }
  ForEachChild([this](GameObject* child) {
    if (!activeInHierarchy()) return false;
    // A child switched off itself stays inactive, and so does everything below it.
    if (child->IsAlive() && child->activeSelf_) child->Activate();
    return true;
  });
}

void GameObject::Deactivate() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsAlive()) DisableComponent(c);
  }
  ForEachChild([](GameObject* child) {
    if (child->IsAlive() && child->activeSelf_) child->Deactivate();
    return true;
  });
}

std::unique_ptr<Component> GameObject::Detach(Component* c) {
  auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
  if (it == components_.end()) return nullptr;
  // Ownership passes to the caller, so erasing the empty slot does not destroy the component.
  std::unique_ptr<Component> out = std::move(*it);
  components_.erase(it);
  if (out->frameHooks() & Component::kTriggerStay) --stayHandlers_;
  return out;
}

}  // namespace Platform
