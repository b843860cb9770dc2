#pragma once
// The engine loop. One Engine exists at a time (Engine::Current()); it owns
// the loaded scenes, the clock, the routine and delayed-call schedulers and
// the modules that platform services plug in (physics, input, tweens,
// rendering).
//
// Lifecycle, in one place:
//  - Awake: when a component is added to an object active in the hierarchy
//    (deferred to the end of a scene build or instantiation), or at the
//    object's first activation. OnEnable follows at once when enabled.
//  - OnEnable / OnDisable follow activeInHierarchy and the component's own
//    enabled flag; OnDisable also runs on the way to destruction.
//  - Start: once, before the component's first Update, in execution order.
//  - A frame (Tick): input -> fixed steps of 0.02 s scaled time (module
//    physics, then FixedUpdate) -> Start of new components -> Update ->
//    routines -> delayed calls -> tweens -> LateUpdate -> render ->
//    end-of-frame destruction.
//  - Destroy takes effect at the end of the frame; DestroyImmediate at once.
//    A destroyed object's memory is kept until the end of the frame, so a
//    raw pointer held within a frame never dangles.
//  - Execution order is a per-type priority (ExecutionOrder::Set<T>), then
//    creation order.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/delayed_calls.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/speed_up.h"
#include "platform/core/time.h"

namespace Platform {

// Where the engine walks a list that hooks may change (a parent's children,
// the objects waiting to wake), it walks a copy: kept scratch space instead
// of a fresh list.
inline SpeedUp kScratchLists{"scratch-lists", "lists that hooks may change are copied to kept scratch space"};

// New components wait for the frame lists in a batch that is sorted before
// it joins them; one whose type has none of their hooks joins none.
inline SpeedUp kListedOnly{"listed-only", "a new component without an update, late update or fixed update is not batched for the frame lists"};
inline constexpr uint8_t kListedHooks = Component::kUpdate | Component::kLateUpdate | Component::kFixedUpdate;

// A platform service hooked into the frame.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void OnInput() {}
  virtual void OnFixedStep(float /*dt*/) {}
  virtual void OnTweens() {}
  virtual void OnRender() {}
  virtual void OnEndOfFrame() {}
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Runs one frame of dt real seconds.
  void Tick(float dt);

  TimeState& time() { return time_; }
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }

  // Scenes.
  Scene* CreateScene(std::string name, int buildIndex = -1);
  // Hides the scene from look-ups ahead of its unload (a load builds the
  // new scene first, while the old one still exists).
  void MarkUnloading(Scene* scene) { scene->unloading_ = true; }
  // Destroys every object of the scene (OnDisable, OnDestroy), drops its
  // components from every frame list, routine and delayed call; the memory
  // goes at the end of the frame.
  void UnloadScene(Scene* scene);
  Scene* activeScene() const { return active_; }
  void SetActiveScene(Scene* s) { active_ = s; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  Scene* persistentScene();  // objects that survive scene changes
  void DontDestroyOnLoad(GameObject* go);

  // Finding across loaded scenes; a scene being unloaded is not searched.
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    for (auto& s : scenes_)
      if (!s->unloading())
        if (T* c = s->FindFirst<T>(includeInactive)) return c;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& s : scenes_)
      if (!s->unloading()) s->FindAll<T>(out, includeInactive);
    return out;
  }
  GameObject* FindByName(std::string_view name) const;
  GameObject* FindByTag(std::string_view tag) const;

  // Destruction.
  void Destroy(GameObject* go, float delay = 0);
  void Destroy(Component* c);
  void DestroyImmediate(GameObject* go);
  void DestroyImmediate(Component* c);

  // Application steps, on every live component.
  void ApplicationPause(bool paused);
  void ApplicationQuit();

  // Modules: created on first use, destroyed after the scenes, newest first.
  // A look-up is an index: game code asks for its services many times a
  // frame.
  template <class T>
  T& Module() {
    const size_t slot = ModuleSlot<T>();
    if (slot < moduleBySlot_.size() && moduleBySlot_[slot]) return static_cast<T&>(*moduleBySlot_[slot]);
    auto m = std::make_unique<T>();  // may make other modules first
    T& ref = *m;
    if (moduleBySlot_.size() <= slot) moduleBySlot_.resize(slot + 1, nullptr);
    moduleBySlot_[slot] = &ref;
    modules_.push_back(std::move(m));
    moduleSlots_.push_back(slot);
    return ref;
  }
  template <class T>
  T* FindModule() const {
    const size_t slot = ModuleSlot<T>();
    return slot < moduleBySlot_.size() ? static_cast<T*>(moduleBySlot_[slot]) : nullptr;
  }

  // Component bookkeeping (called by GameObject).
  // Only a component with a hook of the frame lists can join one: the rest
  // (most of a coin's, its hidden looks) are not sorted in at all.
  void RegisterBehaviour(Component* c) {
    if (kListedOnly.on() && !(c->frameHooks() & kListedHooks)) return;
    newBehaviours_.push_back(c);
  }
  void QueueStart(Component* c);
  uint64_t NextSequence() { return ++sequence_; }
  void Bury(std::unique_ptr<Component> c);
  void Bury(std::unique_ptr<GameObject> go);
  int deferDepth() const { return deferDepth_; }
  void PushDefer() { ++deferDepth_; }
  void PopDefer() { --deferDepth_; }
  void AddDeferredObject(GameObject* go) { deferred_.push_back(go); }
  // A kept copy's objects, with their components in the order a flush wakes
  // them (execution order, then creation): both must outlive the flush.
  void AddDeferredCopy(const std::vector<GameObject*>& objects, const std::vector<Component*>& wakeOrder);
  void FlushDeferred();

 private:
  // A process-wide number for each module type, given on first use.
  static size_t NextModuleSlot();
  template <class T>
  static size_t ModuleSlot() {
    static const size_t slot = NextModuleSlot();
    return slot;
  }
  // Wakes the components gathered on the scratch stack from `base` on.
  void WakeGathered(size_t base);
  void WakeInOrder(const std::vector<Component*>& order);
  void MergeNewBehaviours();
  // Sorts the batch and merges it into the frame list of each hook it has.
  void MergeIntoLists(std::vector<Component*>& batch);
  void RunStarts();
  void RunFixedSteps();
  template <class F>
  static void ForEachBehaviour(const std::vector<Component*>& list, F&& f);
  void EndOfFrame();
  // dyingParent: the object whose destruction destroys this one, if any.
  void DestroyNow(GameObject* go, const GameObject* dyingParent = nullptr);
  void DestroyNow(Component* c);
  void DestroyChildren(GameObject* go);

  TimeState time_;
  RoutineScheduler routines_{time_};
  DelayedCalls delayedCalls_{time_};
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;

  // Per hook, the components whose type overrides it, sorted by (order, sequence).
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> newBehaviours_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startBatch_;    // the batch RunStarts is on, kept for its buffer
  std::vector<Component*> mergeScratch_;  // MergeIntoLists' output, swapped in
  std::vector<Component*> startedLate_;   // listed later and started in this RunStarts
  struct PendingDestroy {
    Ref<GameObject> go;
    Ref<Component> c;
    double at;
  };
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<PendingDestroy> dueScratch_, laterScratch_;  // EndOfFrame's split, kept for the buffers
  std::vector<std::unique_ptr<Component>> graveComponents_;
  std::vector<std::unique_ptr<GameObject>> graveObjects_;
  std::vector<std::unique_ptr<Scene>> graveScenes_;  // unloaded this frame
  std::vector<GameObject*> deferred_;
  // A copy deferred alone by the creation running now: the flush wakes its
  // components in this order, unsorted, if nothing else was deferred.
  const std::vector<GameObject*>* sortedObjects_ = nullptr;
  const std::vector<Component*>* sortedWake_ = nullptr;
  std::vector<Component*> wakeScratch_;
  std::vector<Transform*> childScratch_;
  int deferDepth_ = 0;
  uint64_t sequence_ = 0;

  std::vector<std::unique_ptr<EngineModule>> modules_;  // in creation order
  std::vector<size_t> moduleSlots_;                      // each one's slot
  std::vector<EngineModule*> moduleBySlot_;
  Engine* previous_ = nullptr;
};

// Shorthands game code uses.
inline void Destroy(GameObject* go, float delay = 0) { Engine::Current().Destroy(go, delay); }
inline void Destroy(Component* c) { Engine::Current().Destroy(c); }
inline void DestroyImmediate(GameObject* go) { Engine::Current().DestroyImmediate(go); }
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
template <class T>
T* FindFirstObjectOfType(bool includeInactive = false) {
  return Engine::Current().FindFirst<T>(includeInactive);
}

}  // namespace Platform
