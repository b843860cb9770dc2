#include "platform/core/engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace Platform {

namespace {
Engine* g_current = nullptr;
// With every entry alive the order is total (sequences are unique), so a
// plain sort gives what a stable one gives, and std::merge keeps the first
// range first among equals as inplace_merge does; neither asks for a buffer.
SpeedUp kSortScratch{"sort-scratch", "start batches and new behaviours are sorted and merged in kept space"};
// A behaviour that has not started is skipped by every pass over the frame
// lists, and a coin's hidden looks never start: each costs a read of a cold
// component per pass. It joins the lists when it starts instead, in a place
// fixed by its order and sequence, so the passes call the very same
// components in the very same order.
SpeedUp kStartedLists{"started-lists", "behaviours join the frame lists when they start, not before"};
// A kept copy comes back with its hierarchy as built: a link inside it to a
// parent destroyed with it may stay, and the copy's next life finds it in
// place instead of taking every object off its parent and putting it back.
SpeedUp kKeptLinks{"kept-links", "a kept copy's objects stay under their parents while dead, when those die with them"};
// A kept copy taken again wakes its components in an order known from its
// build: execution order, then creation, which is what sorting gives.
SpeedUp kSortedWakes{"sorted-wakes", "a kept copy taken again wakes its components in the order kept from its build"};
// A dying object's components are asked twice, before and after OnDestroy,
// to stop their routines and cancel their delayed calls: most of a coin's
// never had any.
SpeedUp kQuietStops{"quiet-stops", "a dying component that never had a routine or delayed call, or began none since, is not asked to stop them"};

// A frame list holds some five hundred components, and a coin brings two:
// those few are put in their places, not the whole list merged anew.
SpeedUp kFewInserts{"few-inserts", "a few components joining a frame list are put in their places, not merged with the whole list"};
constexpr size_t kFewInsertsAtMost = 16;

bool ByOrder(const Component* a, const Component* b) {
  if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
  return a->sequence() < b->sequence();
}
}  // namespace

Engine::Engine() : previous_(g_current) {
  g_current = this;
  active_ = CreateScene("Default", -1);
}

Engine::~Engine() {
  // Scenes go first (their components may still call modules on the way),
  // then the schedulers, the graveyard and last the modules, newest first.
  while (!scenes_.empty()) UnloadScene(scenes_.back().get());
  routines_.Clear();
  delayedCalls_.Clear();
  updaters_.clear();
  lateUpdaters_.clear();
  fixedUpdaters_.clear();
  newBehaviours_.clear();
  pendingStart_.clear();
  graveComponents_.clear();
  graveObjects_.clear();
  graveScenes_.clear();
  while (!modules_.empty()) {
    const size_t slot = moduleSlots_.back();
    modules_.pop_back();
    moduleSlots_.pop_back();
    moduleBySlot_[slot] = nullptr;
  }
  g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) {
    std::fputs("fatal: no Engine exists\n", stderr);
    std::abort();
  }
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

size_t Engine::NextModuleSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

Scene* Engine::CreateScene(std::string name, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
  return scenes_.back().get();
}

Scene* Engine::persistentScene() {
  if (!persistent_) persistent_ = CreateScene("DontDestroyOnLoad", -1);
  return persistent_;
}

void Engine::DontDestroyOnLoad(GameObject* go) {
  if (!IsAlive(go)) return;
  Transform* root = go->transform()->root();
  Scene* target = persistentScene();
  if (root->gameObject()->scene() == target) return;
  // Move the whole subtree, keeping the relative order of its objects.
  std::vector<GameObject*> subtree;
  std::vector<Transform*> stack{root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    subtree.push_back(t->gameObject());
    for (Transform* c : t->children()) stack.push_back(c);
  }
  for (GameObject* o : subtree)
    if (auto owned = o->scene()->Take(o)) target->Adopt(std::move(owned));
}

void Engine::UnloadScene(Scene* scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& s) { return s.get() == scene; });
  if (it == scenes_.end()) return;
  MarkUnloading(scene);
  // Until none is left: an OnDestroy may create objects in this scene, and
  // those must go through the same steps rather than be freed silently.
  for (auto roots = scene->GetRootGameObjects(); !roots.empty(); roots = scene->GetRootGameObjects())
    for (GameObject* root : roots) DestroyNow(root);
  // Kept until the end of the frame: a component that unloaded its own
  // scene may still ask its object for the scene.
  graveScenes_.push_back(std::move(*it));
  scenes_.erase(it);
  if (active_ == scene) active_ = nullptr;
  if (persistent_ == scene) persistent_ = nullptr;
  if (!active_) {
    for (auto& s : scenes_)
      if (s.get() != persistent_) {
        active_ = s.get();
        break;
      }
  }
}

GameObject* Engine::FindByName(std::string_view name) const {
  for (auto& s : scenes_)
    if (!s->unloading())
      if (GameObject* go = s->FindByName(name)) return go;
  return nullptr;
}

GameObject* Engine::FindByTag(std::string_view tag) const {
  for (auto& s : scenes_)
    if (!s->unloading())
      if (GameObject* go = s->FindByTag(tag)) return go;
  return nullptr;
}

void Engine::Destroy(GameObject* go, float delay) {
  if (!IsAlive(go)) return;
  pendingDestroy_.push_back({Ref<GameObject>(go), nullptr, time_.time + std::max(0.0f, delay)});
}

void Engine::Destroy(Component* c) {
  if (!IsAlive(c)) return;
  pendingDestroy_.push_back({nullptr, Ref<Component>(c), time_.time});
}

void Engine::DestroyImmediate(GameObject* go) { DestroyNow(go); }
void Engine::DestroyImmediate(Component* c) { DestroyNow(c); }

void Engine::DestroyNow(Component* c) {
  if (!IsAlive(c)) return;
  GameObject* go = c->gameObject();
  // A kept copy without one of its components could not come back as built.
  if (go->keeper_) go->scene()->Forget(go->keeper_);
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
  routines_.StopAll(c);
  delayedCalls_.CancelAll(c);
  if (c->awoken_) c->OnDestroy();
  if (c->everInvoked_) delayedCalls_.OwnerGone();
  c->MarkDead();
  if (auto owned = go->Detach(c)) graveComponents_.push_back(std::move(owned));
}

void Engine::DestroyNow(GameObject* go, const GameObject* dyingParent) {
  if (!IsAlive(go)) return;
  DestroyChildren(go);
  const bool wasActive = go->activeInHierarchy();
  // A component with no routine or call of its own has nothing to stop
  // (what was stopped is never stopped again), and the second asking finds
  // only what began after the first: the counts taken here tell if any did.
  const bool quiet = kQuietStops.on();
  const uint64_t starts = routines_.starts();
  const uint64_t schedules = delayedCalls_.schedules();
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (!c->IsAlive()) continue;
    if (wasActive && c->enableCalled_) {
      c->enableCalled_ = false;
      c->OnDisable();
    }
    if (!quiet || c->everHadRoutine_) routines_.StopAll(c);
    if (!quiet || c->everInvoked_) delayedCalls_.CancelAll(c);
  }
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (!c->IsAlive()) continue;
    if (c->awoken_) c->OnDestroy();
    // OnDestroy, or a hook after the first asking, may have started one
    if (!quiet || (c->everHadRoutine_ && routines_.starts() != starts)) routines_.StopAll(c);
    if (!quiet || (c->everInvoked_ && delayedCalls_.schedules() != schedules)) delayedCalls_.CancelAll(c);
    if (c->everInvoked_) delayedCalls_.OwnerGone();
    c->MarkDead();
  }
  go->MarkDead();
  // The parent's own hooks run after this, and see no dead child only when
  // the link goes; a kept copy's link inside it stays (dead to every look-up
  // that walks children: those pass by the dead).
  const bool keepLink = kKeptLinks.on() && dyingParent && go->keeper_ && go->keeper_ == dyingParent->keeper_ &&
                        go->transform()->parent() == dyingParent->transform();
  if (!keepLink) go->transform()->DetachFromParent();
  go->scene()->MarkHoldsDead(go);
}

// The children as they are now, each destroyed in turn: a copy of the list
// (a child's hooks may change it), kept on a stack that the children's own
// children grow past this share and give back.
void Engine::DestroyChildren(GameObject* go) {
  const std::vector<Transform*>& children = go->transform()->children();
  if (children.empty()) return;
  if (!kScratchLists.on()) {
    const std::vector<Transform*> kids = children;
    for (Transform* k : kids) DestroyNow(k->gameObject(), go);
    return;
  }
  const size_t base = childScratch_.size();
  childScratch_.insert(childScratch_.end(), children.begin(), children.end());
  const size_t end = childScratch_.size();
  for (size_t i = base; i < end; ++i) DestroyNow(childScratch_[i]->gameObject(), go);
  childScratch_.resize(base);
}

void Engine::Bury(std::unique_ptr<GameObject> go) { graveObjects_.push_back(std::move(go)); }

void Engine::QueueStart(Component* c) {
  c->startQueued_ = true;
  pendingStart_.push_back(c);
}

void Engine::AddDeferredCopy(const std::vector<GameObject*>& objects, const std::vector<Component*>& wakeOrder) {
  if (kSortedWakes.on() && kScratchLists.on() && deferDepth_ == 1 && deferred_.empty() && !sortedWake_) {
    sortedObjects_ = &objects;
    sortedWake_ = &wakeOrder;
    return;
  }
  deferred_.insert(deferred_.end(), objects.begin(), objects.end());
}

void Engine::FlushDeferred() {
  if (deferDepth_ > 0) return;
  if (sortedWake_) {
    const std::vector<Component*>& order = *sortedWake_;
    const std::vector<GameObject*>& objects = *sortedObjects_;
    sortedWake_ = nullptr;
    sortedObjects_ = nullptr;
    if (deferred_.empty()) {
      WakeInOrder(order);
      return;
    }
    deferred_.insert(deferred_.end(), objects.begin(), objects.end());  // sorted with the rest
  }
  if (deferred_.empty()) return;
  if (!kScratchLists.on()) {
    std::vector<GameObject*> objects;
    objects.swap(deferred_);
    std::vector<Component*> pending;
    for (GameObject* go : objects) {
      if (!IsAlive(go)) continue;
      for (auto& c : go->components_)
        if (c->IsAlive() && !c->awoken_) pending.push_back(c.get());
    }
    std::sort(pending.begin(), pending.end(), ByOrder);
    pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
    for (Component* c : pending)
      if (IsAlive(c) && !c->awoken_) c->gameObject()->ActivateComponent(c);
    return;
  }
  // The components to wake are gathered before any of them runs, on a
  // stack that a flush from inside a creation step grows past this one's
  // share and gives back.
  const size_t base = wakeScratch_.size();
  for (GameObject* go : deferred_) {
    if (!IsAlive(go)) continue;
    for (auto& c : go->components_)
      if (c->IsAlive() && !c->awoken_) wakeScratch_.push_back(c.get());
  }
  deferred_.clear();
  const auto first = wakeScratch_.begin() + static_cast<long>(base);
  std::sort(first, wakeScratch_.end(), ByOrder);
  wakeScratch_.erase(std::unique(first, wakeScratch_.end()), wakeScratch_.end());
  WakeGathered(base);
}

// The same steps from components already in order, none twice.
void Engine::WakeInOrder(const std::vector<Component*>& order) {
  const size_t base = wakeScratch_.size();
  for (Component* c : order)
    if (c->IsAlive() && !c->awoken_) wakeScratch_.push_back(c);
  WakeGathered(base);
}

void Engine::WakeGathered(size_t base) {
  const size_t end = wakeScratch_.size();
  for (size_t i = base; i < end; ++i) {
    Component* c = wakeScratch_[i];
    if (IsAlive(c) && !c->awoken_) c->gameObject()->ActivateComponent(c);
  }
  wakeScratch_.resize(base);
}

void Engine::MergeNewBehaviours() {
  if (newBehaviours_.empty()) return;
  std::erase_if(newBehaviours_, [](Component* c) { return !c->IsAlive(); });
  if (kStartedLists.on()) {
    std::erase_if(newBehaviours_, [](Component* c) {
      if (c->started_ || !(c->frameHooks() & kListedHooks)) return false;
      c->listedLater_ = true;
      return true;
    });
  }
  MergeIntoLists(newBehaviours_);
  newBehaviours_.clear();
}

void Engine::MergeIntoLists(std::vector<Component*>& batch) {
  if (batch.empty()) return;
  std::sort(batch.begin(), batch.end(), ByOrder);
  auto merge = [this, &batch](std::vector<Component*>& list, uint8_t hook) {
    const size_t old = list.size();
    for (Component* c : batch)
      if (c->frameHooks() & hook) list.push_back(c);
    if (list.size() == old) return;
    const auto middle = list.begin() + static_cast<long>(old);
    if (!kSortScratch.on()) {
      std::inplace_merge(list.begin(), middle, list.end(), ByOrder);
      return;
    }
    if (kFewInserts.on() && list.size() - old <= kFewInsertsAtMost) {
      // In order, each after its equals: the place the merge gives it.
      mergeScratch_.assign(middle, list.end());
      list.resize(old);
      auto from = list.begin();
      for (Component* c : mergeScratch_) from = list.insert(std::upper_bound(from, list.end(), c, ByOrder), c) + 1;
      return;
    }
    mergeScratch_.resize(list.size());
    std::merge(list.begin(), middle, middle, list.end(), mergeScratch_.begin(), ByOrder);
    list.swap(mergeScratch_);
  };
  merge(updaters_, Component::kUpdate);
  merge(lateUpdaters_, Component::kLateUpdate);
  merge(fixedUpdaters_, Component::kFixedUpdate);
}

void Engine::RunStarts() {
  while (!pendingStart_.empty()) {
    std::vector<Component*> fresh;
    std::vector<Component*>& batch = kSortScratch.on() ? startBatch_ : fresh;
    batch.clear();
    batch.swap(pendingStart_);  // Start may queue more: they go to the next batch
    const bool allAlive = std::all_of(batch.begin(), batch.end(), [](Component* c) { return c->IsAlive(); });
    if (allAlive && kSortScratch.on()) {
      std::sort(batch.begin(), batch.end(), ByOrder);
    } else {
      std::stable_sort(batch.begin(), batch.end(), [](Component* a, Component* b) {
        // Dead entries sort anywhere; they are skipped below.
        if (!a->IsAlive() || !b->IsAlive()) return false;
        return ByOrder(a, b);
      });
    }
    for (Component* c : batch) {
      if (!c->IsAlive()) continue;
      c->startQueued_ = false;
      if (c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      if (c->listedLater_) {
        c->listedLater_ = false;
        startedLate_.push_back(c);
      }
      c->Start();
    }
  }
  // No pass over a list runs inside this one: they join before the next.
  if (startedLate_.empty()) return;
  std::erase_if(startedLate_, [](Component* c) { return !c->IsAlive(); });
  MergeIntoLists(startedLate_);
  startedLate_.clear();
}

template <class F>
void Engine::ForEachBehaviour(const std::vector<Component*>& list, F&& f) {
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->IsAlive() && c->started_ && c->enableCalled_) f(c);
  }
}

void Engine::RunFixedSteps() {
  const double step = time_.fixedDeltaTime;
  while (time_.fixedTime + step <= time_.time + 1e-9) {
    time_.fixedTime += step;
    time_.inFixedStep = true;
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFixedStep(static_cast<float>(step));
    ForEachBehaviour(fixedUpdaters_, [](Component* c) { c->FixedUpdate(); });
    time_.inFixedStep = false;
  }
}

void Engine::Tick(float dt) {
  if (!(dt >= 0)) dt = 0;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  time_.realtimeSinceStartup += dt;
  ++time_.frameCount;

  MergeNewBehaviours();
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnInput();
  RunStarts();
  RunFixedSteps();
  RunStarts();
  ForEachBehaviour(updaters_, [](Component* c) { c->Update(); });
  routines_.Step();
  delayedCalls_.Step();
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnTweens();
  ForEachBehaviour(lateUpdaters_, [](Component* c) { c->LateUpdate(); });
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnRender();
  EndOfFrame();
}

void Engine::EndOfFrame() {
  // Objects waiting for a delayed Destroy cost nothing until one is due.
  const auto isDue = [this](const PendingDestroy& p) { return p.at <= time_.time; };
  if (std::any_of(pendingDestroy_.begin(), pendingDestroy_.end(), isDue)) {
    std::vector<PendingDestroy> dueHere, laterHere;
    const bool scratch = kScratchLists.on();
    std::vector<PendingDestroy>& due = scratch ? dueScratch_ : dueHere;
    std::vector<PendingDestroy>& later = scratch ? laterScratch_ : laterHere;
    for (auto& p : pendingDestroy_) (p.at <= time_.time ? due : later).push_back(p);
    pendingDestroy_.swap(later);
    later.clear();
    // A hook of the destroyed may destroy more: those go to pendingDestroy_.
    for (auto& p : due) {
      if (p.go) DestroyNow(p.go.get());
      if (p.c) DestroyNow(p.c.get());
    }
    due.clear();
  }
  // By index, here and in Tick: a hook may create a module (a scene built at
  // the end of a frame asks for its services), which grows modules_.
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnEndOfFrame();
  bool kept = false;
  for (auto& scene : scenes_) kept |= scene->TakeDead(graveObjects_);
  // An unloaded scene frees its objects below, and kept copies may come back
  // under the same addresses: no list may keep them.
  if (kept || !graveComponents_.empty() || !graveObjects_.empty() || !graveScenes_.empty()) {
    auto dead = [](Component* c) { return !c->IsAlive(); };
    std::erase_if(updaters_, dead);
    std::erase_if(lateUpdaters_, dead);
    std::erase_if(fixedUpdaters_, dead);
    std::erase_if(newBehaviours_, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(pendingStart_, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(deferred_, [](GameObject* g) { return !g->IsAlive(); });
    graveComponents_.clear();
    graveObjects_.clear();
  }
  graveScenes_.clear();
}

void Engine::ApplicationPause(bool paused) {
  for (auto& s : scenes_)
    for (size_t i = 0; i < s->objects_.size(); ++i) {
      GameObject* go = s->objects_[i].get();
      if (!go) continue;  // a place gone
      for (size_t j = 0; j < go->components().size(); ++j) {
        Component* c = go->components()[j].get();
        if (c->IsAlive() && c->awoken()) c->OnApplicationPause(paused);
      }
    }
}

void Engine::ApplicationQuit() {
  for (auto& s : scenes_)
    for (size_t i = 0; i < s->objects_.size(); ++i) {
      GameObject* go = s->objects_[i].get();
      if (!go) continue;  // a place gone
      for (size_t j = 0; j < go->components().size(); ++j) {
        Component* c = go->components()[j].get();
        if (c->IsAlive() && c->awoken()) c->OnApplicationQuit();
      }
    }
}

GameObject* Instantiate(const Template& t, Transform* parent) {
  Scene* s = parent ? parent->gameObject()->scene() : Engine::Current().activeScene();
  return s->Instantiate(t, parent);
}

GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  Scene* s = parent ? parent->gameObject()->scene() : Engine::Current().activeScene();
  return s->Instantiate(t, position, rotation, parent);
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
  Scene* s = parent ? parent->gameObject()->scene() : Engine::Current().activeScene();
  return s->CreateGameObject(std::move(name), parent);
}

}  // namespace Platform
