#pragma once
// A loaded scene: owns its game objects in creation order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace Platform {

// A template is a builder: it fills a fresh root object with components and
// children. Instantiating one runs the builder with creation deferred, then
// runs every new component's creation step, as a loaded copy would.
struct Template {
  Template() = default;
  Template(std::string templateName, std::function<void(GameObject& root)> builder,
           std::function<void(GameObject& root)> resetter = nullptr)
      : name(std::move(templateName)), build(std::move(builder)), reset(std::move(resetter)) {}

  std::string name;
  std::function<void(GameObject& root)> build;
  // For copies that come and go all game long: a destroyed copy is kept
  // (out of the scene, dead to every look-up and handle, its hooks run as
  // for any destroyed object) and a later Instantiate takes it back instead
  // of building a new one. The engine puts back every object's built
  // placement, parent, activity, layer, tag and enabled flags; this puts
  // back the components' own built state. The copy then wakes, enables and
  // starts exactly as a new one would, under new ids. Kept per template
  // name; a copy that lost a component or an object to another scene is
  // freed instead.
  std::function<void(GameObject& root)> reset;
  explicit operator bool() const { return static_cast<bool>(build); }
};

// A destroyed copy of a template waiting to be taken again (scene.cpp).
struct KeptCopy;
struct CopyPool;
struct BuiltObject;

// An entry of a scene's list of objects: the scene owns the object. A null
// entry is the place of one gone since the list last closed up.
class ListedObject {
 public:
  explicit ListedObject(GameObject* go) : go_(go) {}
  GameObject* get() const { return go_; }
  GameObject* operator->() const { return go_; }
  GameObject& operator*() const { return *go_; }

 private:
  GameObject* go_;
};

// A scene's objects in creation order, as look-ups see them: the places of
// those gone are passed by.
class ListedObjects {
 public:
  class Iterator {
   public:
    Iterator(const ListedObject* at, const ListedObject* end) : at_(at), end_(end) { Skip(); }
    const ListedObject& operator*() const { return *at_; }
    const ListedObject* operator->() const { return at_; }
    Iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    bool operator==(const Iterator& o) const { return at_ == o.at_; }
    bool operator!=(const Iterator& o) const { return at_ != o.at_; }

   private:
    void Skip() {
      while (at_ != end_ && !at_->get()) ++at_;
    }
    const ListedObject* at_;
    const ListedObject* end_;
  };
  ListedObjects(const std::vector<ListedObject>& slots, size_t gone) : slots_(slots), gone_(gone) {}
  Iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
  Iterator end() const { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }
  size_t size() const { return slots_.size() - gone_; }
  bool empty() const { return size() == 0; }

 private:
  const std::vector<ListedObject>& slots_;
  size_t gone_;
};

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // Set once the scene is on its way out (replaced by a load, or unloaded):
  // engine-wide look-ups no longer see it, so nothing new comes to depend on
  // objects that are about to go.
  bool unloading() const { return unloading_; }

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
  GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);
  // Copies of templates with a reset kept for reuse, waiting (all of them
  // destroyed) and in play.
  size_t keptWaiting() const;

  ListedObjects objects() const { return {objects_, gone_}; }
  // Grows whenever an object moves from one scene to another: look-ups that
  // keep what they found in scene order know the order may have changed.
  static uint64_t moves() { return moves_; }
  std::vector<GameObject*> GetRootGameObjects() const;

  GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
  GameObject* FindByTag(std::string_view tag) const;
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    for (auto& go : objects_) {
      if (!go.get() || !go->IsAlive() || (!includeInactive && !go->activeInHierarchy())) continue;
      if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  void FindAll(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& go : objects_) {
      if (!go.get() || !go->IsAlive() || (!includeInactive && !go->activeInHierarchy())) continue;
      go->GetComponents<T>(out);
    }
  }

  // Scene building: components added between Begin and End get their
  // creation step at End, in execution order, so that every object of the
  // scene exists before the first one runs.
  void BeginBuild();
  void EndBuild();

 private:
  friend class Engine;
  friend class GameObject;
  std::unique_ptr<GameObject> Take(GameObject* go);
  void Adopt(std::unique_ptr<GameObject> go);
  // Destroyed objects stay in the list (skipped by every look-up) until the
  // end of the frame moves them all out in one pass.
  void MarkHoldsDead(const GameObject* go) {
    holdsDead_ = true;
    ++dead_;
    if (go->listedAt_ < firstDeadListed_) firstDeadListed_ = go->listedAt_;
    markedSlots_[go->listedSlot_ / 64] |= uint64_t{1} << (go->listedSlot_ % 64);
  }
  // Every way into the list goes through here, at its end, so the list stays
  // in the order of listedAt_.
  void List(std::unique_ptr<GameObject>&& go) {
    go->listedAt_ = nextListed_++;
    go->listedSlot_ = objects_.size();
    if (go->listedSlot_ / 64 == markedSlots_.size()) markedSlots_.push_back(0);
    objects_.emplace_back(go.release());
  }
  // True when some of the dead went to their kept copies instead.
  bool TakeDead(std::vector<std::unique_ptr<GameObject>>& grave);
  // The same from the places of those marked: their places stay empty
  // (passed by in every look-up) until they are as many as the living.
  bool TakeMarked(std::vector<std::unique_ptr<GameObject>>& grave);
  void CloseUp();
  bool Bury(GameObject* go, std::vector<std::unique_ptr<GameObject>>& grave);
  GameObject* Make(const Template& t, Transform* parent, const Vector3* position, const Quaternion* rotation);
  CopyPool* PoolFor(const std::string& name);
  void KeepBuilt(const Template& t, size_t first);
  GameObject* Reuse(const Template& t, Transform* parent);
  static bool InPlace(const KeptCopy& copy);
  static void Restore(Transform& tr, const BuiltObject& b);
  bool Keep(std::unique_ptr<GameObject>& go);
  void Forget(KeptCopy* copy);

  inline static uint64_t moves_ = 0;
  std::string name_;
  int buildIndex_;
  std::vector<ListedObject> objects_;  // owned, freed in this order with the scene; null: a place gone
  bool holdsDead_ = false;
  size_t dead_ = 0;  // marked since the last pass: the pass stops once it met them all
  uint64_t nextListed_ = 0;
  // The earliest listedAt_ of the objects marked since the last pass: the
  // pass starts there, with no look at the living before it.
  uint64_t firstDeadListed_ = ~uint64_t{0};
  // The places of those marked since the last pass, a bit each (a word for
  // every 64 places the list ever had), and the count of places gone since
  // the list last closed up.
  std::vector<uint64_t> markedSlots_;
  size_t gone_ = 0;
  bool unloading_ = false;
  std::vector<std::unique_ptr<CopyPool>> pools_;
};

}  // namespace Platform
