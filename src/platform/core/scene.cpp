#include "platform/core/scene.h"

#include <algorithm>
#include <iterator>

#include "platform/core/engine.h"
#include "platform/core/speed_up.h"

namespace Platform {

namespace {
SpeedUp kCountedDead{"dead-count", "the end-of-frame pass stops once it has met every object destroyed"};
}  // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
Scene::~Scene() = default;

GameObject* Scene::CreateGameObject(std::string objectName, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(this, std::move(objectName)));
  GameObject* go = objects_.back().get();
  if (parent) go->transform()->SetParent(parent, false);
  return go;
}

GameObject* Scene::Instantiate(const Template& t, Transform* parent) {
  Engine& engine = Engine::Current();
  engine.PushDefer();
  GameObject* go = CreateGameObject(t.name, parent);
  if (t.build) t.build(*go);
  engine.PopDefer();
  engine.FlushDeferred();
  return go;
}

GameObject* Scene::Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
  Engine& engine = Engine::Current();
  engine.PushDefer();
  GameObject* go = CreateGameObject(t.name, parent);
  if (t.build) t.build(*go);
  go->transform()->SetPosition(position);
  go->transform()->SetRotation(rotation);
  engine.PopDefer();
  engine.FlushDeferred();
  return go;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (auto& go : objects_)
    if (go->IsAlive() && !go->transform()->parent()) roots.push_back(go.get());
  return roots;
}

GameObject* Scene::FindByName(std::string_view objectName, bool includeInactive) const {
  for (auto& go : objects_)
    if (go->IsAlive() && go->name() == objectName && (includeInactive || go->activeInHierarchy())) return go.get();
  return nullptr;
}

GameObject* Scene::FindByTag(std::string_view tag) const {
  for (auto& go : objects_)
    if (go->IsAlive() && go->activeInHierarchy() && go->tag() == tag) return go.get();
  return nullptr;
}

void Scene::BeginBuild() { Engine::Current().PushDefer(); }

void Scene::EndBuild() {
  Engine& engine = Engine::Current();
  engine.PopDefer();
  engine.FlushDeferred();
}

std::unique_ptr<GameObject> Scene::Take(GameObject* go) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [go](auto& p) { return p.get() == go; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  objects_.erase(it);
  return out;
}

void Scene::TakeDead(std::vector<std::unique_ptr<GameObject>>& grave) {
  if (!holdsDead_) return;
  // One pass from the first dead object: the living close up in their order,
  // the dead go to the grave in theirs (no scratch buffer, unlike a stable
  // partition of the whole list).
  // Once every object marked is found, the rest are alive: they move up
  // without being looked at.
  auto out = std::find_if(objects_.begin(), objects_.end(), [](auto& go) { return !go->IsAlive(); });
  auto it = out;
  for (size_t found = 0; it != objects_.end() && (found < dead_ || !kCountedDead.on()); ++it) {
    if ((*it)->IsAlive()) {
      *out++ = std::move(*it);
    } else {
      grave.push_back(std::move(*it));
      ++found;
    }
  }
  out = std::move(it, objects_.end(), out);
  objects_.erase(out, objects_.end());
  dead_ = 0;
  holdsDead_ = false;
}

void Scene::Adopt(std::unique_ptr<GameObject> go) {
  go->scene_ = this;
  ++moves_;
  objects_.push_back(std::move(go));
}

}  // namespace Platform
