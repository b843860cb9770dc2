#pragma once
// A named object of a scene: owns its components and its transform. Active
// state follows activeSelf and the parents' (activeInHierarchy).
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace Platform {

class Scene;
struct KeptCopy;

// Per-type execution priority: lower runs earlier (creation, start, update).
class ExecutionOrder {
 public:
  static void Set(std::type_index type, int order);
  template <class T>
  static void Set(int order) {
    Set(std::type_index(typeid(T)), order);
  }
  static int Of(std::type_index type);
};

class GameObject : public Object {
 public:
  GameObject(Scene* scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) {
    name_ = std::move(n);
    renamed_ = true;
  }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) {
    tag_ = std::move(t);
    renamed_ = true;
  }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) {
    if (l == layer_) return;
    layer_ = l;
    transform_.NotifyWatcher();  // colliders keep their layer
  }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  Scene* scene() const { return scene_; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    raw->typeId_ = Component::TypeIdOf<T>();
    Attach(std::move(c), std::type_index(typeid(T)), Component::FrameHooksOf<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = c->template As<T>()) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = c->template As<T>()) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (Transform* child : transform_.children())
      child->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Components attached whose type handles trigger stays (dead ones until detached).
  int stayHandlers() const { return stayHandlers_; }

  // Called by Transform::SetParent when the parent changed.
  void OnHierarchyChanged(bool wasActiveInHierarchy);
  // Creation step and enable of one component, if its object is active.
  void ActivateComponent(Component* c);

 private:
  friend class Scene;
  friend class Engine;
  void Attach(std::unique_ptr<Component> c, std::type_index type, uint8_t frameHooks);
  template <class F>
  void ForEachChild(F&& f);
  void Activate();    // activeInHierarchy became true: this object and below
  void Deactivate();  // became false
  void DisableComponent(Component* c);
  // The only writer of activeSelf_: the transform keeps a copy for marking.
  void SetActiveFlag(bool on) {
    activeSelf_ = on;
    transform_.hidden_ = !on;
    if (transform_.parent_) transform_.parent_->ChildrenChanged();
  }
  std::unique_ptr<Component> Detach(Component* c);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyQueued_ = false;
  bool renamed_ = false;  // named or tagged since a kept copy last put back its built name and tag
  int stayHandlers_ = 0;
  KeptCopy* keeper_ = nullptr;  // the kept copy of a template this object belongs to
  size_t keptIndex_ = 0;        // its place in that copy, in creation order
  uint64_t listedAt_ = 0;       // when it joined its scene's list, which keeps that order
  size_t listedSlot_ = 0;       // its place in that list (see Scene::MarkHoldsDead)
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace Platform
