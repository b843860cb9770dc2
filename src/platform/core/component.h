#pragma once
// Base of every behaviour attached to a game object. The engine calls the
// lifecycle hooks in the order documented in engine.h.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace Platform {

class GameObject;
class Transform;
class Collider;
class Engine;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Physics messages, delivered to every component of both objects.
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(Collider* /*other*/) {}

  // Routines: stop when the object is deactivated or destroyed, not when only
  // this component is disabled.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine c);
  void StopAllCoroutines();

  // Delayed calls by name, on scaled time. A method registered with
  // RegisterMethod can be invoked by its name alone.
  void RegisterMethod(std::string name, std::function<void()> method);
  void Invoke(std::string_view name, float delay);
  void Invoke(std::string_view name, float delay, std::function<void()> call);
  void InvokeRepeating(std::string_view name, float delay, float rate);
  void InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Engine bookkeeping (read by the engine and the scene only).
  int executionOrder() const { return executionOrder_; }
  uint64_t sequence() const { return sequence_; }
  bool awoken() const { return awoken_; }
  // Which per-frame hooks the concrete type overrides (FrameHook bits).
  uint8_t frameHooks() const { return frameHooks_; }
  enum FrameHook : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
  // Known at AddComponent<T>: a type that does not declare a hook (itself
  // or through a base between it and Component) is never called for it.
  template <class T>
  static constexpr uint8_t FrameHooksOf() {
    uint8_t hooks = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kLateUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kFixedUpdate;
    return hooks;
  }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class Engine;
  const std::function<void()>* FindMethod(std::string_view name) const;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  int executionOrder_ = 0;
  uint8_t frameHooks_ = 0;
  uint64_t sequence_ = 0;
  std::vector<std::pair<std::string, std::function<void()>>> methods_;
};

}  // namespace Platform
