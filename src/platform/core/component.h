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
#include "platform/core/speed_up.h"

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
  Transform* transform() const { return transform_; }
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
  // Which per-frame hooks the concrete type overrides (FrameHook bits), and
  // whether it handles trigger stays (sent every step to every pair, so a
  // crowd of resting colliders costs nothing where no one listens).
  uint8_t frameHooks() const { return frameHooks_; }
  enum FrameHook : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kTriggerStay = 8 };
  // Known at AddComponent<T>: a type that does not declare a hook (itself
  // or through a base between it and Component) is never called for it.
  template <class T>
  static constexpr uint8_t FrameHooksOf() {
    uint8_t hooks = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kLateUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kFixedUpdate;
    if (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider*)>) hooks |= kTriggerStay;
    return hooks;
  }
  bool started() const { return started_; }

  // A dense id of the component's type, given when the first one was added.
  uint32_t typeId() const { return typeId_; }
  template <class T>
  static uint32_t TypeIdOf() {
    static const uint32_t id = NewTypeId();
    return id;
  }
  // dynamic_cast<T*>(this), remembering for each component type whether it
  // is a T: looking a component up asks that of every component on the way,
  // and a failed cast walks the whole class tree.
  template <class T>
  T* As();

 private:
  friend class GameObject;
  friend class Engine;
  friend class DelayedCalls;
  friend class RoutineScheduler;
  friend class Scene;
  const std::function<void()>* FindMethod(std::string_view name) const;
  static uint32_t NewTypeId();

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // its object's, kept to spare a call on every use
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  bool everInvoked_ = false;  // a delayed call was ever scheduled for it
  bool everHadRoutine_ = false;  // a routine was ever started for it
  // Taken into the frame lists while it had not started: it joins them when
  // it starts, at the place it would have held (see Engine::RunStarts).
  bool listedLater_ = false;
  int executionOrder_ = 0;
  uint8_t frameHooks_ = 0;
  uint64_t sequence_ = 0;
  uint32_t typeId_ = 0;  // 0: not added through AddComponent
  std::vector<std::pair<std::string, std::function<void()>>> methods_;
};

inline SpeedUp kRememberedCasts{"casts", "component look-ups remember which types each component type is"};

template <class T>
T* Component::As() {
  if (typeId_ == 0 || !kRememberedCasts.on()) return dynamic_cast<T*>(this);
  static std::vector<uint8_t> known;  // by type id: 0 not asked yet, 1 a T, 2 not a T
  if (typeId_ >= known.size()) known.resize(typeId_ + 1, 0);
  const uint8_t k = known[typeId_];
  if (k == 2) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    if (k == 1) return static_cast<T*>(this);
  }
  T* t = dynamic_cast<T*>(this);
  known[typeId_] = t ? 1 : 2;
  return t;
}

}  // namespace Platform
