/*
 * Keeps a component's enabled flag in step with its hooks, and passes its routines and named
 * delayed calls on to the current Engine, which runs them. Methods registered by name are held
 * here; invoking one looks it up and hands a copy of it to the engine's delayed calls, with the
 * component as owner so that they can be cancelled together.
 */
#include "platform/core/component.h"

#include <typeinfo>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace Platform {

// Counts from 1, because a type id of 0 marks a component not added through AddComponent.
uint32_t Component::NewTypeId() {
  static uint32_t last = 0;
  return ++last;
}

const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const {
  return IsAlive() && enabled_ && awoken_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is already stored, so a component not yet awake or on an inactive object changes
  // state without any hook running.
  if (!IsAlive() || !awoken_ || !gameObject_->activeInHierarchy()) return;
  if (on) {
    gameObject_->ActivateComponent(this);
  } else if (enableCalled_) {
    // Cleared before the hook, so disabling or destroying the component from inside OnDisable does
    // not run it a second time.
    enableCalled_ = false;
    OnDisable();
  }
}

Coroutine Component::StartCoroutine(Routine routine) {
  if (!IsAlive() || !gameObject_->activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
    return {};
  }
  return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(Coroutine c) { Engine::Current().routines().Stop(c); }
void Component::StopAllCoroutines() { Engine::Current().routines().StopAll(this); }

// A name has one entry: registering it again replaces the method, but calls already scheduled keep
// the copy they took.
void Component::RegisterMethod(std::string methodName, std::function<void()> method) {
  for (auto& m : methods_)
    if (m.first == methodName) {
      m.second = std::move(method);
      return;
    }
  methods_.emplace_back(std::move(methodName), std::move(method));
}

const std::function<void()>* Component::FindMethod(std::string_view methodName) const {
  for (auto& m : methods_)
    if (m.first == methodName) return &m.second;
  return nullptr;
}

// A negative rate marks a call that runs once; a rate of 0 would repeat.
void Component::Invoke(std::string_view methodName, float delay) { InvokeRepeating(methodName, delay, -1.0f); }

void Component::Invoke(std::string_view methodName, float delay, std::function<void()> call) {
  InvokeRepeating(methodName, delay, -1.0f, std::move(call));
}

void Component::InvokeRepeating(std::string_view methodName, float delay, float rate) {
  const std::function<void()>* m = FindMethod(methodName);
  if (!m) {
    Log::Warning("Trying to Invoke method: " + name() + "." + std::string(methodName) + " couldn't be called.");
    return;
  }
  InvokeRepeating(methodName, delay, rate, *m);
}

void Component::InvokeRepeating(std::string_view methodName, float delay, float rate, std::function<void()> call) {
  if (!IsAlive()) return;
  Engine::Current().delayedCalls().Schedule(this, methodName, delay, rate, std::move(call));
}

void Component::CancelInvoke(std::string_view methodName) { Engine::Current().delayedCalls().Cancel(this, methodName); }
void Component::CancelInvoke() { Engine::Current().delayedCalls().CancelAll(this); }
bool Component::IsInvoking(std::string_view methodName) const {
  return Engine::Current().delayedCalls().IsPending(this, methodName);
}
bool Component::IsInvoking() const { return Engine::Current().delayedCalls().IsPending(this); }

}  // namespace Platform
