#include "platform/core/scene.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/speed_up.h"

namespace Platform {

namespace {
SpeedUp kCountedDead{"dead-count", "the end-of-frame pass stops once it has met every object destroyed"};
SpeedUp kFirstDead{"first-dead", "the end-of-frame pass starts at the first object destroyed, found by halves"};
// The end-of-frame pass that closes up the list moves every living object
// listed after the first one destroyed: mid-game, most of the list.
SpeedUp kMarkedList{"dead-list", "the destroyed leave empty places, and the list closes up once they are half of it"};
// The other half of kept-links (engine.cpp): a copy whose links stayed is
// put back by moving its root alone.
SpeedUp kKeptLinksIn{"kept-links-reuse", "a kept copy whose hierarchy is as built moves only its root when taken again"};
SpeedUp kNamesOnce{"names-once", "a reused copy's objects compare their names and tags with the built ones only if they were set"};
SpeedUp kKeptStays{"kept-stays", "a reused copy's objects take their count of stay handlers from the build"};
// Waiting copies of one template beyond this are freed: a copy that some
// handle outside it still holds cannot come back, and must not pile up.
constexpr size_t kMaxWaiting = 256;

}  // namespace

// What the builder left in one object of a copy, the same in every copy.
struct BuiltObject {
  int parent = -1;  // index in the copy; -1 for the root
  std::string name;
  std::string tag;
  int layer = 0;
  bool activeSelf = true;
  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation{1, 0, 0, 0};
  // A rotation is set through a normalisation, which may move the last bit
  // of one that is normalised already: one not left as built can come back
  // exactly only when it is a fixed point of it.
  bool rotationSettable = true;
  Vector3 localScale{1, 1, 1};
  size_t components = 0;
  int stayHandlers = 0;  // of those components
};

struct CopyPool {
  std::string name;
  bool usable = true;  // false once a build left objects outside its root
  std::vector<BuiltObject> objects;      // creation order
  std::vector<uint8_t> enabled;          // per component, object by object
  std::vector<long> handles;             // per engine object of a copy, creation order: its built handle count
  std::vector<std::unique_ptr<KeptCopy>> copies;
  std::vector<KeptCopy*> waiting;        // oldest first
  std::vector<size_t> childrenSeen;      // per object, for InPlace
};

struct KeptCopy {
  CopyPool* pool = nullptr;
  std::vector<GameObject*> objects;              // creation order, [0] the root
  std::vector<Object*> created;                  // objects and components, creation order
  std::vector<Component*> components;            // the components alone, creation order
  std::vector<Component*> wakeOrder;             // the same by execution order, then creation
  std::vector<std::unique_ptr<GameObject>> owned;  // the objects back from the scene
  size_t returned = 0;
};

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
Scene::~Scene() {
  pools_.clear();  // the kept copies first, then the listed, from the first
  for (ListedObject& go : objects_) delete go.get();  // a place gone holds null
}

size_t Scene::keptWaiting() const {
  size_t n = 0;
  for (auto& pool : pools_) n += pool->waiting.size();
  return n;
}

GameObject* Scene::CreateGameObject(std::string objectName, Transform* parent) {
  List(std::make_unique<GameObject>(this, std::move(objectName)));
  GameObject* go = objects_.back().get();
  if (parent) go->transform()->SetParent(parent, false);
  return go;
}

GameObject* Scene::Instantiate(const Template& t, Transform* parent) { return Make(t, parent, nullptr, nullptr); }

GameObject* Scene::Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
  return Make(t, parent, &position, &rotation);
}

GameObject* Scene::Make(const Template& t, Transform* parent, const Vector3* position, const Quaternion* rotation) {
  Engine& engine = Engine::Current();
  engine.PushDefer();
  GameObject* go = t.reset ? Reuse(t, parent) : nullptr;
  if (!go) {
    const size_t first = objects_.size();
    go = CreateGameObject(t.name, parent);
    if (t.build) t.build(*go);
    if (t.reset) KeepBuilt(t, first);
  }
  if (position) go->transform()->SetPosition(*position);
  if (rotation) go->transform()->SetRotation(*rotation);
  engine.PopDefer();
  engine.FlushDeferred();
  return go;
}

CopyPool* Scene::PoolFor(const std::string& poolName) {
  for (auto& pool : pools_)
    if (pool->name == poolName) return pool.get();
  pools_.push_back(std::make_unique<CopyPool>());
  pools_.back()->name = poolName;
  return pools_.back().get();
}

// Right after a build, before any creation step: the objects made since
// `first` are the copy, in creation order.
void Scene::KeepBuilt(const Template& t, size_t first) {
  CopyPool* pool = PoolFor(t.name);
  if (!pool->usable) return;
  auto copy = std::make_unique<KeptCopy>();
  copy->pool = pool;
  for (size_t i = first; i < objects_.size(); ++i)
    if (objects_[i].get()) copy->objects.push_back(objects_[i].get());
  GameObject* root = copy->objects.front();
  for (GameObject* go : copy->objects) {
    const Transform* up = go->transform();
    while (up && up != root->transform()) up = up->parent();
    if (!up) {
      pool->usable = false;  // the build made an object of its own: a reused copy would lack it
      return;
    }
  }
  const bool firstCopy = pool->objects.empty();
  if (!firstCopy && pool->objects.size() != copy->objects.size()) return;
  std::vector<BuiltObject> built(copy->objects.size());
  std::vector<uint8_t> enabled;
  for (size_t i = 0; i < copy->objects.size(); ++i) {
    GameObject* go = copy->objects[i];
    go->keptIndex_ = i;
    BuiltObject& b = built[i];
    const Transform* tr = go->transform();
    b.parent = i == 0 ? -1 : static_cast<int>(tr->parent()->gameObject()->keptIndex_);
    b.name = go->name_;
    b.tag = go->tag_;
    b.layer = go->layer_;
    b.activeSelf = go->activeSelf_;
    b.localPosition = tr->localPosition();
    b.localRotation = tr->localRotation();
    b.rotationSettable = SameBits(glm::normalize(b.localRotation), b.localRotation);
    b.localScale = tr->localScale();
    b.components = go->components_.size();
    b.stayHandlers = go->stayHandlers_;
    for (auto& c : go->components_) {
      enabled.push_back(c->enabled_);
      copy->created.push_back(c.get());
    }
    copy->created.push_back(go);
  }
  std::sort(copy->created.begin(), copy->created.end(),
            [](const Object* a, const Object* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  std::vector<long> handles;
  for (Object* o : copy->created) {
    handles.push_back(o->lifeToken().use_count());
    if (auto* c = dynamic_cast<Component*>(o)) copy->components.push_back(c);
  }
  if (firstCopy) {
    pool->objects = std::move(built);
    pool->enabled = std::move(enabled);
    pool->handles = std::move(handles);
  } else {
    // Another build of the same template must give the same copy.
    if (enabled != pool->enabled || handles != pool->handles) return;
    for (size_t i = 0; i < built.size(); ++i) {
      const BuiltObject& a = built[i];
      const BuiltObject& b = pool->objects[i];
      if (a.parent != b.parent || a.components != b.components || a.stayHandlers != b.stayHandlers) return;
    }
  }
  copy->wakeOrder = copy->components;
  std::stable_sort(copy->wakeOrder.begin(), copy->wakeOrder.end(),
                   [](const Component* a, const Component* b) { return a->executionOrder() < b->executionOrder(); });
  copy->owned.resize(copy->objects.size());
  for (GameObject* go : copy->objects) {
    go->keeper_ = copy.get();
    go->renamed_ = true;  // it may be named otherwise than the pool's first copy
  }
  pool->copies.push_back(std::move(copy));
}

// A waiting copy comes back only when nothing but its own objects holds a
// handle to any of them: every handle kept from its last life must read as
// null for ever, as it would for an object destroyed.
GameObject* Scene::Reuse(const Template& t, Transform* parent) {
  CopyPool* pool = PoolFor(t.name);
  KeptCopy* copy = nullptr;
  KeptCopy* lost = nullptr;
  for (auto it = pool->waiting.begin(); it != pool->waiting.end(); ++it) {
    bool free = true;
    for (size_t i = 0; i < (*it)->created.size() && free; ++i)
      free = (*it)->created[i]->lifeToken().use_count() == pool->handles[i];
    if (!free) continue;
    bool restorable = true;
    for (size_t i = 0; i < (*it)->objects.size() && restorable; ++i) {
      const BuiltObject& b = pool->objects[i];
      restorable = b.rotationSettable || SameBits((*it)->objects[i]->transform()->localRotation(), b.localRotation);
    }
    if (!restorable) {
      lost = *it;
      continue;
    }
    copy = *it;
    pool->waiting.erase(it);
    break;
  }
  Forget(lost);
  if (!copy) return nullptr;
  Engine& engine = Engine::Current();
  copy->returned = 0;
  for (auto& owned : copy->owned) List(std::move(owned));
  for (Object* o : copy->created) o->Revive();
  const size_t n = copy->objects.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject* go = copy->objects[i];
    const BuiltObject& b = pool->objects[i];
    // What was added on the way (a body, say) was destroyed with the copy.
    go->components_.resize(b.components);
    // Its components are those it was built with (losing one forgets the
    // copy), and each handles stays or not by its type.
    if (kKeptStays.on()) {
      go->stayHandlers_ = b.stayHandlers;
    } else {
      go->stayHandlers_ = 0;
      for (auto& c : go->components_) go->stayHandlers_ += (c->frameHooks() & Component::kTriggerStay) != 0;
    }
    if (go->renamed_ || !kNamesOnce.on()) {
      if (go->name_ != b.name) go->name_ = b.name;
      if (go->tag_ != b.tag) go->tag_ = b.tag;
      go->renamed_ = false;
    }
    go->layer_ = b.layer;
    go->SetActiveFlag(true);  // all active while they are put together: no hook runs
    go->destroyQueued_ = false;
    go->scene_ = this;
  }
  if (kKeptLinksIn.on() && InPlace(*copy)) {
    // Only the root moves: each object below keeps its place in the tree.
    copy->objects.front()->transform()->SetParent(parent, false);
    for (size_t i = 0; i < n; ++i) Restore(*copy->objects[i]->transform(), pool->objects[i]);
  } else {
    // All active now: a move from one parent to another runs no hook.
    for (size_t i = n; i-- > 1;) copy->objects[i]->transform()->SetParent(nullptr, false);
    for (size_t i = 0; i < n; ++i) {
      const BuiltObject& b = pool->objects[i];
      Transform* tr = copy->objects[i]->transform();
      tr->SetParent(b.parent < 0 ? parent : copy->objects[static_cast<size_t>(b.parent)]->transform(), false);
      Restore(*tr, b);
    }
  }
  size_t k = 0;
  for (size_t i = 0; i < n; ++i) {
    GameObject* go = copy->objects[i];
    go->SetActiveFlag(pool->objects[i].activeSelf);
    for (auto& c : go->components_) {
      c->enabled_ = pool->enabled[k++] != 0;
      c->awoken_ = c->enableCalled_ = c->started_ = c->startQueued_ = c->destroyQueued_ = c->everInvoked_ = false;
      c->everHadRoutine_ = false;
      c->listedLater_ = false;
    }
  }
  // Sequence numbers in creation order, as the build handed them out.
  for (Component* c : copy->components) {
    c->sequence_ = engine.NextSequence();
    engine.RegisterBehaviour(c);
  }
  GameObject* root = copy->objects.front();
  t.reset(*root);
  engine.AddDeferredCopy(copy->objects, copy->wakeOrder);
  return root;
}

// The tree below the copy's root is the built one, with every object's
// children in creation order, and nothing else under them: as the objects
// left it when they died together with their links (see Engine::DestroyNow).
bool Scene::InPlace(const KeptCopy& copy) {
  CopyPool& pool = *copy.pool;
  const size_t n = copy.objects.size();
  if (copy.objects.front()->transform()->parent()) return false;
  pool.childrenSeen.assign(n, 0);
  for (size_t i = 1; i < n; ++i) {
    const size_t up = static_cast<size_t>(pool.objects[i].parent);
    const Transform* tr = copy.objects[i]->transform();
    const Transform* above = copy.objects[up]->transform();
    size_t& seen = pool.childrenSeen[up];
    if (tr->parent() != above || seen >= above->childCount() || above->GetChild(seen) != tr) return false;
    ++seen;
  }
  for (size_t i = 0; i < n; ++i)
    if (copy.objects[i]->transform()->childCount() != pool.childrenSeen[i]) return false;
  return true;
}

void Scene::Restore(Transform& tr, const BuiltObject& b) {
  tr.SetLocalPosition(b.localPosition);
  if (!SameBits(tr.localRotation(), b.localRotation)) tr.SetLocalRotation(b.localRotation);
  tr.SetLocalScale(b.localScale);
}

// At the end of the frame, a dead object of a kept copy goes back to it;
// the copy waits once all of its objects are back.
bool Scene::Keep(std::unique_ptr<GameObject>& go) {
  KeptCopy* copy = go->keeper_;
  if (!copy) return false;
  copy->owned[go->keptIndex_] = std::move(go);
  if (++copy->returned < copy->objects.size()) return true;
  CopyPool* pool = copy->pool;
  pool->waiting.push_back(copy);
  if (pool->waiting.size() > kMaxWaiting) Forget(pool->waiting.front());
  return true;
}

// The copy is no longer kept: its objects in the scene live or die as any
// other, those back already are freed (no list of the engine holds them).
void Scene::Forget(KeptCopy* copy) {
  if (!copy) return;
  CopyPool* pool = copy->pool;
  std::erase(pool->waiting, copy);
  for (size_t i = 0; i < copy->objects.size(); ++i)
    if (!copy->owned[i]) copy->objects[i]->keeper_ = nullptr;
  for (auto& owned : copy->owned)
    if (owned) Engine::Current().Bury(std::move(owned));  // freed with the frame's dead
  std::erase_if(pool->copies, [copy](const std::unique_ptr<KeptCopy>& c) { return c.get() == copy; });
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (auto& go : objects_)
    if (go.get() && go->IsAlive() && !go->transform()->parent()) roots.push_back(go.get());
  return roots;
}

GameObject* Scene::FindByName(std::string_view objectName, bool includeInactive) const {
  for (auto& go : objects_)
    if (go.get() && go->IsAlive() && go->name() == objectName && (includeInactive || go->activeInHierarchy()))
      return go.get();
  return nullptr;
}

GameObject* Scene::FindByTag(std::string_view tag) const {
  for (auto& go : objects_)
    if (go.get() && go->IsAlive() && go->activeInHierarchy() && go->tag() == tag) return go.get();
  return nullptr;
}

void Scene::BeginBuild() { Engine::Current().PushDefer(); }

void Scene::EndBuild() {
  Engine& engine = Engine::Current();
  engine.PopDefer();
  engine.FlushDeferred();
}

std::unique_ptr<GameObject> Scene::Take(GameObject* go) {
  if (go->keeper_) Forget(go->keeper_);
  auto it = std::find_if(objects_.begin(), objects_.end(), [go](auto& p) { return p.get() == go; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> out(it->get());
  if (kMarkedList.on()) {
    *it = ListedObject(nullptr);  // the places of the rest stay as they are
    ++gone_;
  } else {
    objects_.erase(it);
  }
  return out;
}

bool Scene::TakeDead(std::vector<std::unique_ptr<GameObject>>& grave) {
  if (!holdsDead_) return false;
  if (kMarkedList.on()) return TakeMarked(grave);
  bool kept = false;
  // One pass from the first dead object: the living close up in their order,
  // the dead go to the grave in theirs (no scratch buffer, unlike a stable
  // partition of the whole list).
  // Once every object marked is found, the rest are alive: they move up
  // without being looked at.
  auto from = objects_.begin();
  if (kFirstDead.on())
    from = std::lower_bound(objects_.begin(), objects_.end(), firstDeadListed_,
                            [](const auto& go, uint64_t at) { return go->listedAt_ < at; });
  auto out = std::find_if(from, objects_.end(), [](auto& go) { return !go->IsAlive(); });
  auto it = out;
  for (size_t found = 0; it != objects_.end() && (found < dead_ || !kCountedDead.on()); ++it) {
    if ((*it)->IsAlive()) {
      *out++ = *it;
    } else {
      kept |= Bury(it->get(), grave);
      ++found;
    }
  }
  out = std::move(it, objects_.end(), out);
  objects_.erase(out, objects_.end());
  std::fill(markedSlots_.begin(), markedSlots_.end(), 0);  // marks of the other pass
  dead_ = 0;
  holdsDead_ = false;
  firstDeadListed_ = ~uint64_t{0};
  return kept;
}

// The marked leave in the list's order, word by word of their bits; their
// places stay empty. The list closes up once the places gone are as many as
// the living: a pass costs the destroyed, not the living after the first.
bool Scene::TakeMarked(std::vector<std::unique_ptr<GameObject>>& grave) {
  bool kept = false;
  for (size_t w = 0; w < markedSlots_.size(); ++w) {
    for (uint64_t bits = std::exchange(markedSlots_[w], 0); bits; bits &= bits - 1) {
      ListedObject& place = objects_[w * 64 + static_cast<size_t>(std::countr_zero(bits))];
      GameObject* go = place.get();
      if (!go || go->IsAlive()) continue;  // cannot be: a marked object stays in its place, dead
      place = ListedObject(nullptr);
      ++gone_;
      kept |= Bury(go, grave);
    }
  }
  while (!objects_.empty() && !objects_.back().get()) {
    objects_.pop_back();
    --gone_;
  }
  if (gone_ * 2 > objects_.size()) CloseUp();
  dead_ = 0;
  holdsDead_ = false;
  firstDeadListed_ = ~uint64_t{0};
  return kept;
}

void Scene::CloseUp() {
  size_t out = 0;
  for (ListedObject& go : objects_) {
    if (!go.get()) continue;
    go->listedSlot_ = out;
    objects_[out++] = go;
  }
  objects_.erase(objects_.begin() + static_cast<long>(out), objects_.end());
  gone_ = 0;
}

// A dead object goes back to its kept copy, or to the grave.
bool Scene::Bury(GameObject* go, std::vector<std::unique_ptr<GameObject>>& grave) {
  std::unique_ptr<GameObject> owned(go);
  if (Keep(owned)) return true;
  grave.push_back(std::move(owned));
  return false;
}

void Scene::Adopt(std::unique_ptr<GameObject> go) {
  go->scene_ = this;
  ++moves_;
  List(std::move(go));
}

}  // namespace Platform
