#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/core/speed_up.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shifted_product.h"

namespace Platform {

namespace {
SpeedUp kRevisions{"placing", "shapes whose transform was not marked since the last step are not compared again"};
SpeedUp kMovedList{"moved", "only colliders whose transform was marked, or that changed, are looked at when placing"};
SpeedUp kCrowds{"crowds", "moving colliders of a layer that ignores itself are never tested against each other"};
SpeedUp kSolidCrowds{"solid-crowds",
                     "moving solid colliders never tested against others of their kind (kinematic or dynamic)"};
// Crowd keys past the layers' bits.
SpeedUp kLooseStill{"loose-still",
                    "still colliders that moved are tested one by one instead of building the still grid again"};
SpeedUp kLayerSkips{"layer-skips", "a moving collider does not look among colliders whose layers it ignores, every one"};
SpeedUp kShiftedShapes{"shifted-shapes", "a collider that only moved keeps its placed shape's axes and sizes"};
SpeedUp kBodyIndex{"body-index", "a body leaving visits the colliders on its own list, not every collider"};
SpeedUp kOneRead{"one-read", "a placing reads its transform's world matrix once, not again for the shape"};
SpeedUp kOverlapClasses{"overlap-classes",
                        "what the trigger test asks of each shape alone (square, finite) is asked once a step"};
SpeedUp kSharedTurns{"shared-turns",
                     "a box placed by the same turn columns as the box placed before it takes that one's axes"};
SpeedUp kBodyMotions{"body-motions",
                     "bodies, not each of their colliders, are asked whether they turned kinematic or dynamic"};
SpeedUp kQuietStays{"quiet-stays", "a trigger stay that neither object handles is passed over without a call"};
SpeedUp kPairOrder{"pair-order", "the broad phase hands its pairs over in key order, so no pass sorts them again"};
SpeedUp kInPlace{"in-place-shapes", "a placed box is written into its slot, not built aside and copied there"};
SpeedUp kFollowers{"followers",
                   "colliders on a child of their body's transform are placed by the parent's matrix, not by reading "
                   "their own"};
SpeedUp kShiftedFollowers{"shifted-followers",
                          "a follower that only shifts from its parent takes the parent's turn columns and multiplies "
                          "out only the last one"};
// The same three axis columns, bit for bit: the same turn and scale.
bool SameTurn(const Matrix4& a, const Matrix4& b) { return std::memcmp(&a[0], &b[0], 3 * sizeof a[0]) == 0; }
constexpr uint64_t kSolidKinematicCrowd = uint64_t{1} << 32;
constexpr uint64_t kSolidDynamicCrowd = uint64_t{1} << 33;
}  // namespace

// ---------------------------------------------------------------------------
// Settings

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return;
  layerRulesChanged_ = true;
  pairingStale_ = true;
  if (ignore) {
    ignoredLayers_[a] |= 1u << b;
    ignoredLayers_[b] |= 1u << a;
  } else {
    ignoredLayers_[a] &= ~(1u << b);
    ignoredLayers_[b] &= ~(1u << a);
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return false;
  return (ignoredLayers_[a] >> b) & 1u;
}

bool PhysicsWorld::LayersTouch(const Slot& a, const Slot& b) const {
  if (a.layer < 0 || a.layer >= LayerMask::kLayerCount || b.layer < 0 || b.layer >= LayerMask::kLayerCount)
    return true;
  return !((ignoredLayers_[a.layer] >> b.layer) & 1u);
}

// Exactly the pairs the resting and trigger passes look at: a trigger, or one
// dynamic body against something solid that is not.
bool PhysicsWorld::MayTouch(const Pairing& a, const Pairing& b) {
  if (a.body == b.body || (a.ignores & b.layerBit)) return false;
  return a.trigger || b.trigger || a.dynamic != b.dynamic;
}

// A layer outside the table ignores nothing and is ignored by nothing.
PhysicsWorld::Pairing PhysicsWorld::PairingOf(const Slot& s) const {
  const bool known = s.layer >= 0 && s.layer < LayerMask::kLayerCount;
  return {s.body, known ? ignoredLayers_[s.layer] : 0u, known ? 1u << s.layer : 0u, s.trigger,
          s.motion == Motion::Dynamic};
}

// ---------------------------------------------------------------------------
// Registry

Rigidbody* PhysicsWorld::FindBody(const Collider* c) {
  for (const Transform* t = c->transform(); t; t = t->parent())
    for (auto& comp : t->gameObject()->components())
      if (comp->IsAlive())
        if (auto* rb = comp->As<Rigidbody>(); rb && rb->slot_ >= 0) return rb;
  return nullptr;
}

bool PhysicsWorld::InWorld(const Collider* c) const { return IsAlive(c) && c->slot_ >= 0; }

void PhysicsWorld::Register(Collider* c) {
  if (c->slot_ >= 0) return;
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<int>(slots_.size());
    slots_.emplace_back();
    slotBounds_.emplace_back();
    pairing_.emplace_back();
    bodyBySlot_.emplace_back();
    bodyListPrev_.push_back(-1);
    bodyListNext_.push_back(-1);
    followerIndex_.push_back(-1);
  }
  Slot& s = slots_[slot];
  const bool queued = s.queued;  // a freed slot may still sit in marked_
  s = Slot{};
  s.queued = queued;
  s.collider = c;
  s.transform = c->transform();
  c->slot_ = slot;
  c->world_ = this;
  SetBody(c, FindBody(c));
  Transform* t = c->transform();
  if (t->watcher() == this) s.nextOnTransform = t->watchTag();
  t->SetWatcher(this, slot);
  Touch(slot);
  membershipDirty_ = true;
}

PhysicsWorld::~PhysicsWorld() {
  for (Slot& s : slots_)
    if (s.collider && IsAlive(s.collider)) {
      Transform* t = s.collider->transform();
      if (t->watcher() == this) t->SetWatcher(nullptr, -1);
      s.collider->slot_ = -1;
      s.collider->world_ = nullptr;
      s.collider->body_ = nullptr;
    }
}

void PhysicsWorld::Queue(int slot) {
  Slot& s = slots_[slot];
  if (s.queued) return;
  s.queued = true;
  marked_.push_back(slot);
}

void PhysicsWorld::Touch(int slot) {
  slots_[slot].otherChange = true;
  Queue(slot);
}

void PhysicsWorld::OnTransformMarked(int firstSlot) {
  for (int s = firstSlot; s >= 0; s = slots_[s].nextOnTransform) Queue(s);
}

void PhysicsWorld::OnWatchedObjectChanged(int firstSlot) {
  for (int s = firstSlot; s >= 0; s = slots_[s].nextOnTransform) Touch(s);
}

// Takes the slot out of its transform's chain.
void PhysicsWorld::Unwatch(int slot, Transform* t) {
  const int next = slots_[slot].nextOnTransform;
  if (t->watcher() != this) return;
  if (t->watchTag() == slot) {
    t->SetWatcher(next >= 0 ? this : nullptr, next);
    return;
  }
  for (int s = t->watchTag(); s >= 0; s = slots_[s].nextOnTransform)
    if (slots_[s].nextOnTransform == slot) {
      slots_[s].nextOnTransform = next;
      return;
    }
}

void PhysicsWorld::Unregister(Collider* c) {
  const int slot = c->slot_;
  if (slot < 0) return;
  const size_t before = pendingExits_.size();
  triggers_.RemoveSlot(slot, pendingExits_);
  DropUnannouncedExits(before);
  contacts_.RemoveSlot(slot);
  Unwatch(slot, c->transform());
  DropFollower(slot);
  const bool queued = slots_[slot].queued;
  slots_[slot] = Slot{};
  slots_[slot].queued = queued;
  freeSlots_.push_back(slot);
  UnlinkFromBody(slot);
  c->slot_ = -1;
  c->world_ = nullptr;
  c->body_ = nullptr;
  membershipDirty_ = true;
}

// Colliders on the body's object and below now move with the nearest body.
void PhysicsWorld::ReattachColliders(const Rigidbody* rb) {
  scratchColliders_.clear();
  rb->gameObject()->GetComponentsInChildren<Collider>(scratchColliders_);
  for (Collider* c : scratchColliders_)
    if (c->slot_ >= 0) {
      SetBody(c, FindBody(c));
      Touch(c->slot_);
    }
}

void PhysicsWorld::Register(Rigidbody* rb) {
  if (rb->slot_ >= 0) return;
  rb->slot_ = static_cast<int>(bodies_.size());
  bodies_.push_back(rb);
  bodyListHead_.push_back(-1);
  bodyKinematic_.push_back(rb->isKinematic());
  ReattachColliders(rb);
  membershipDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody* rb) {
  const int index = rb->slot_;
  if (index < 0) return;
  // Its colliders, in slot order, taken off its list while its index holds.
  leavingSlots_.clear();
  for (int s = bodyListHead_[index]; s >= 0; s = bodyListNext_[s]) leavingSlots_.push_back(s);
  std::sort(leavingSlots_.begin(), leavingSlots_.end());
  for (int s : leavingSlots_) UnlinkFromBody(s);
  bodies_[index] = bodies_.back();
  bodies_[index]->slot_ = index;
  bodies_.pop_back();
  bodyListHead_[index] = bodyListHead_.back();
  bodyListHead_.pop_back();
  bodyKinematic_[index] = bodyKinematic_.back();
  bodyKinematic_.pop_back();
  rb->slot_ = -1;
  // Every collider that moved with it, wherever it sits now.
  if (kBodyIndex.on()) {
    for (int s : leavingSlots_) {
      Collider* c = slots_[s].collider;
      SetBody(c, FindBody(c));
      Touch(s);
    }
  } else {
    for (Slot& s : slots_)
      if (s.collider && s.collider->body_ == rb) {
        SetBody(s.collider, FindBody(s.collider));
        Touch(s.collider->slot_);
      }
  }
  membershipDirty_ = true;
}

void PhysicsWorld::SetBody(Collider* c, Rigidbody* body) {
  c->body_ = body;
  const int s = c->slot_;
  if (bodyBySlot_[s] == body) return;
  UnlinkFromBody(s);
  bodyBySlot_[s] = body;
  if (!body) return;
  int& head = bodyListHead_[body->slot_];
  bodyListNext_[s] = head;
  if (head >= 0) bodyListPrev_[head] = s;
  head = s;
}

void PhysicsWorld::UnlinkFromBody(int s) {
  Rigidbody* body = bodyBySlot_[s];
  if (!body) return;
  const int prev = bodyListPrev_[s], next = bodyListNext_[s];
  if (prev >= 0) bodyListNext_[prev] = next;
  else bodyListHead_[body->slot_] = next;
  if (next >= 0) bodyListPrev_[next] = prev;
  bodyListPrev_[s] = bodyListNext_[s] = -1;
  bodyBySlot_[s] = nullptr;
}

// ---------------------------------------------------------------------------
// Step

void PhysicsWorld::OnFixedStep(float dt) {
  ++step_;
  FlushPendingExits();
  IntegrateBodies(dt);
  const bool stillMoved = PlaceShapes();
  if (membershipDirty_) RebuildBroadPhase();
  if (kLooseStill.on()) broadPhase_.StillMoved(movedStill_);
  broadPhase_.FindPairs(
      slotBounds_, stillMoved && !kLooseStill.on(), candidates_, [this](int a, int b) { return MayTouch(pairing_[a], pairing_[b]); },
      [this](int s) -> uint64_t {
        // A layer that ignores itself is a crowd that never pairs within;
        // so are solid colliders of one kind: only a trigger, or a dynamic
        // body against something that is not, makes a pair.
        const Pairing& p = pairing_[s];
        if ((p.ignores & p.layerBit) && kCrowds.on()) return p.layerBit;
        if (!p.trigger && kSolidCrowds.on()) return p.dynamic ? kSolidDynamicCrowd : kSolidKinematicCrowd;
        return 0;
      },
      [this](int s) {
        if (!kLayerSkips.on()) return LayerBits{};
        const Pairing& p = pairing_[s];
        return LayerBits{p.layerBit ? uint64_t{p.layerBit} : uint64_t{1} << 32, p.ignores};
      });
  if (kPairOrder.on()) broadPhase_.SortByKey(slots_.size(), candidates_);
  ResolveRestingContacts();
  FindTriggerPairs();
  CollectMessages();
  DeliverMessages();
  FlushPendingExits();
}

void PhysicsWorld::OnEndOfFrame() { FlushPendingExits(); }

void PhysicsWorld::IntegrateBodies(float dt) {
  for (Rigidbody* rb : bodies_) {
    rb->ApplyPendingMove();
    rb->Integrate(dt, gravity_);
  }
}

PhysicsWorld::Motion PhysicsWorld::MotionOf(const Rigidbody* body) {
  return !body ? Motion::Still : body->isKinematic() ? Motion::Kinematic : Motion::Dynamic;
}

// Only colliders that were marked can differ from the last placing: their
// transform moved, their shape, trigger, layer or body changed (each of
// those tells the world), or their body turned kinematic or dynamic (looked
// at here, bodies are few). The others keep their shapes and pairings.
bool PhysicsWorld::PlaceShapes() {
  bool stillMoved = false;
  movedStill_.clear();
  if (kMovedList.on()) {
    if (kBodyMotions.on()) {
      // A body's colliders were all placed with the motion it had when it
      // was last asked here (or are told to look again): only a body that
      // changed since has colliders to look at.
      for (size_t b = 0; b < bodies_.size(); ++b) {
        const bool kinematic = bodies_[b]->isKinematic();
        if (kinematic == (bodyKinematic_[b] != 0)) continue;
        bodyKinematic_[b] = kinematic;
        for (int s = bodyListHead_[b]; s >= 0; s = bodyListNext_[s]) Touch(s);
      }
    } else {
      // A slot told of a change is looked at in full anyway (and its body
      // may be gone).
      for (int i : movingSlots_) {
        const Slot& s = slots_[i];
        if (s.collider && s.body && !(s.queued && s.otherChange) && MotionOf(s.body) != s.motion) Touch(i);
      }
      for (size_t b = 0; b < bodies_.size(); ++b) bodyKinematic_[b] = bodies_[b]->isKinematic();
    }
    // Slots and transforms are all over memory: each is asked for a few
    // placings ahead.
    constexpr size_t kAhead = 4;
    const size_t n = marked_.size();
    for (size_t k = 0; k < n; ++k) {
      if (k + 2 * kAhead < n) __builtin_prefetch(&slots_[marked_[k + 2 * kAhead]]);
      if (k + kAhead < n)
        if (const Transform* ahead = slots_[marked_[k + kAhead]].transform) ahead->Prefetch();
      const int i = marked_[k];
      Slot& s = slots_[i];
      s.queued = false;
      if (!s.collider) continue;
      // Only moved: placed with its parent's slot, or by the pass below.
      const bool onlyMoved = s.placed && !s.otherChange;
      if (followerIndex_[i] >= 0 && onlyMoved) continue;
      if (PlaceShape(i)) stillMoved = true;
      // A body pushed last step has every collider looked at in full.
      if (onlyMoved && s.leads && s.changedAt == step_ && !followers_.empty() && PlaceFollowersOf(i)) stillMoved = true;
    }
    // Followers whose parent's slot did not move, or that have none: their
    // own local values may have changed unheard.
    for (size_t f = followers_.size(); f-- > 0;)
      if (followers_[f].lookedAt != step_ && PlaceFollower(followers_[f].slot)) stillMoved = true;
  } else {
    for (int i : marked_) slots_[i].queued = false;
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].collider && PlaceShape(static_cast<int>(i))) stillMoved = true;
  }
  marked_.clear();
  if (pairingStale_) {
    for (size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].collider) pairing_[i] = PairingOf(slots_[i]);
    pairingStale_ = false;
  }
  if (bodyLinksStale_ || membershipDirty_) LinkBodies();
  return stillMoved;
}

bool PhysicsWorld::PlaceBy(int i, const Matrix4& m, bool onlyMoved) {
  Slot& s = slots_[i];
  const Collider* c = s.collider;
  // Moved, not turned or scaled: the shape keeps its axes and sizes.
  if (onlyMoved && SameTurn(m, s.placedBy) && kShiftedShapes.on())
    s.shape.MoveCentre(WorldShape::CentreUnder(m, c->center()));
  else if (!kOneRead.on())
    s.shape = c->ComputeWorldShape();
  else if (kSharedTurns.on() && kInPlace.on())
    c->PlaceUnder(m, lastTurn_, s.shape);
  else if (kSharedTurns.on())
    s.shape = c->ShapeUnder(m, lastTurn_);
  else {
    BoxTurn fresh;  // nothing kept: every box works out its axes
    s.shape = c->ShapeUnder(m, fresh);
  }
  s.placedBy = m;
  s.placedRevision = c->shapeRevision();
  s.placed = true;
  s.changedAt = step_;
  slotBounds_[i] = s.shape.bounds;
  if (c->body_) return false;
  movedStill_.push_back(i);
  return true;
}

bool PhysicsWorld::PlaceShape(int i) {
  Slot& s = slots_[i];
  const Collider* c = s.collider;
  const Transform* t = s.transform;
  // Only its transform was marked: shape, trigger, layer and body are as
  // they were, or they would have said so.
  const bool onlyMoved = s.placed && !s.otherChange && kMovedList.on();
  s.otherChange = false;
  bool reshape = false;
  const Matrix4* read = nullptr;  // the matrix as read for the comparison
  if (onlyMoved) {
    // A transform not marked since the last look has the matrix it had then.
    if (t->worldRevision() == s.placedWorldRevision && kRevisions.on()) return false;
    const Matrix4& m = t->localToWorldMatrix();
    read = &m;
    s.placedWorldRevision = t->worldRevision();
    if (std::memcmp(&m, &s.placedBy, sizeof m) == 0) return false;
    reshape = true;
  } else if (!s.placed || c->shapeRevision() != s.placedRevision || t->worldRevision() != s.placedWorldRevision ||
             !kRevisions.on()) {
    const Matrix4& m = t->localToWorldMatrix();
    read = &m;
    s.placedWorldRevision = t->worldRevision();
    reshape = !s.placed || c->shapeRevision() != s.placedRevision || std::memcmp(&m, &s.placedBy, sizeof m) != 0;
  }
  bool stillMoved = false;
  if (reshape) {
    // Nothing ran since the comparison read the matrix: it is the one.
    stillMoved = PlaceBy(i, kOneRead.on() ? *read : t->localToWorldMatrix(), onlyMoved);
  }
  if (onlyMoved) return stillMoved;
  const int layer = c->layer();
  const bool trigger = c->isTrigger();
  Rigidbody* body = c->body_;
  const Motion motion = MotionOf(body);
  if (layer != s.layer || trigger != s.trigger || body != s.body || motion != s.motion) s.changedAt = step_;
  if (body != s.body) bodyLinksStale_ = true;
  s.layer = layer;
  s.trigger = trigger;
  s.body = body;
  s.motion = motion;
  slotBounds_[i] = s.shape.bounds;
  pairing_[i] = PairingOf(s);
  ReviewFollower(i);
  return stillMoved;
}

namespace {
// As the transform makes it from the same values: translate, turn, scale.
void TakeLocals(const Transform* t, Vector3& position, Quaternion& rotation, Vector3& scale, Matrix4& local) {
  position = t->localPosition();
  rotation = t->localRotation();
  scale = t->localScale();
  local = glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(Matrix4(1.0f), scale);
}
}  // namespace

// After a look in full: a collider moving with a body, on a child of the
// body's transform, follows it from now on.
void PhysicsWorld::ReviewFollower(int i) {
  if (!kFollowers.on() || !kMovedList.on()) return;
  const Slot& s = slots_[i];
  const Transform* parent = s.transform->parent();
  if (!s.body || !parent || parent != s.body->transform()) {
    DropFollower(i);
    return;
  }
  int at = followerIndex_[i];
  if (at >= 0 && followers_[at].parent == parent) {
    // Just looked at in full: as it is now, and its parent as read.
    followers_[at].lookedAt = step_;
    followers_[at].underKnown = false;
    return;
  }
  if (at < 0) {
    at = static_cast<int>(followers_.size());
    followerIndex_[i] = at;
    followers_.emplace_back();
  }
  Follower& f = followers_[at];
  f = Follower{};
  f.slot = i;
  f.parent = parent;
  f.lookedAt = step_;  // just looked at in full
  TakeLocals(s.transform, f.position, f.rotation, f.scale, f.local);
  f.shiftsOnly = ShiftsOnly(f.local);
  if (parent->watcher() == this) slots_[parent->watchTag()].leads = true;
}

void PhysicsWorld::DropFollower(int i) {
  const int at = followerIndex_[i];
  if (at < 0) return;
  followers_[at] = followers_.back();
  followerIndex_[followers_[at].slot] = at;
  followers_.pop_back();
  followerIndex_[i] = -1;
}

// The transform would multiply the same two matrices when read: the shape
// is placed by what it would read.
bool PhysicsWorld::PlaceFollower(int i) {
  Slot& s = slots_[i];
  Follower& f = followers_[followerIndex_[i]];
  f.lookedAt = step_;
  // Told of a change or pushed: looked at in full, where it was queued.
  if (!s.placed || s.otherChange) return false;
  const Transform* t = s.transform;
  if (t->parent() != f.parent) {
    s.otherChange = true;
    return PlaceShape(i);
  }
  if (!SameBits(t->localPosition(), f.position) || !SameBits(t->localRotation(), f.rotation) ||
      !SameBits(t->localScale(), f.scale)) {
    TakeLocals(t, f.position, f.rotation, f.scale, f.local);
    f.shiftsOnly = ShiftsOnly(f.local);
    f.underKnown = false;
  }
  const Matrix4& under = f.parent->localToWorldMatrix();
  if (f.underKnown && f.parent->worldRevision() == f.underRevision) return false;
  f.underRevision = f.parent->worldRevision();
  f.underKnown = true;
  Matrix4 m;
  if (!f.shiftsOnly || !kShiftedFollowers.on() || !ShiftedProduct(under, f.local, m)) m = under * f.local;
  if (SameBits(m, s.placedBy)) return false;
  return PlaceBy(i, m, true);
}

// The followers on the leader's transform, right after it: a coin's cut
// points turn with the coin, and take its axes.
bool PhysicsWorld::PlaceFollowersOf(int leader) {
  const Rigidbody* body = bodyBySlot_[leader];
  if (!body) return false;
  const Transform* parent = slots_[leader].transform;
  bool stillMoved = false;
  for (int j = bodyListHead_[body->slot_]; j >= 0; j = bodyListNext_[j]) {
    const int at = followerIndex_[j];
    if (at >= 0 && followers_[at].parent == parent && PlaceFollower(j)) stillMoved = true;
  }
  return stillMoved;
}

// Each body's slots, for pushing them together.
void PhysicsWorld::LinkBodies() {
  bodyFirstSlot_.assign(bodies_.size(), -1);
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    s.nextOfBody = -1;
    if (!s.collider || !s.body) continue;
    int& first = bodyFirstSlot_[s.body->slot_];
    s.nextOfBody = first;
    first = static_cast<int>(i);
  }
  bodyLinksStale_ = false;
}

void PhysicsWorld::RebuildBroadPhase() {
  movingSlots_.clear();
  stillSlots_.clear();
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].collider) (slots_[i].body ? movingSlots_ : stillSlots_).push_back(static_cast<int>(i));
  broadPhase_.Reset(movingSlots_, stillSlots_, kLooseStill.on());
  membershipDirty_ = false;
}

// Dynamic bodies rest on anything solid that is not itself dynamic. Each push
// moves every shape of the body at once, so later contacts of the same body
// see where it is now.
//
// A body touching two solids is pushed out of them one after the other, so
// the order counts: pairs go by their lower slot, then the higher, whatever
// order the broad phase found them in.
void PhysicsWorld::ResolveRestingContacts() {
  contacts_.Begin();
  resting_.clear();
  for (const SlotPair& p : candidates_) {
    int d = p.a, o = p.b;
    if (slots_[d].motion != Motion::Dynamic) std::swap(d, o);
    const Slot& ds = slots_[d];
    const Slot& os = slots_[o];
    if (ds.motion != Motion::Dynamic || os.motion == Motion::Dynamic) continue;
    if (ds.trigger || os.trigger || ds.body == os.body || !LayersTouch(ds, os)) continue;
    resting_.push_back({d, o});
  }
  auto byKey = [](const SlotPair& l, const SlotPair& r) { return std::minmax(l.a, l.b) < std::minmax(r.a, r.b); };
  if (!std::is_sorted(resting_.begin(), resting_.end(), byKey)) std::sort(resting_.begin(), resting_.end(), byKey);
  for (const SlotPair& p : resting_) {
    const int d = p.a, o = p.b;
    const Slot& ds = slots_[d];
    const Slot& os = slots_[o];
    Penetration pen;
    if (!ShapesContact(ds.shape, os.shape, kContactOffset, pen)) continue;
    contacts_.Add(d, ds.collider, o, os.collider);
    if (pen.depth > 0) PushBody(d, pen);
  }
}

void PhysicsWorld::PushBody(int slot, const Penetration& p) {
  Rigidbody* rb = slots_[slot].body;
  const Vector3 push = rb->WithoutFrozenAxes(p.normal * p.depth);
  const float into = glm::dot(rb->velocity_, p.normal);
  if (into < 0) rb->velocity_ = rb->WithoutFrozenAxes(rb->velocity_ - p.normal * into);
  if (push == Vector3(0)) return;
  rb->transform()->Translate(push);
  for (int s = bodyFirstSlot_[rb->slot_]; s >= 0; s = slots_[s].nextOfBody) {
    slots_[s].shape.Translate(push);
    slotBounds_[s] = slots_[s].shape.bounds;
    slots_[s].placed = false;  // the transform moved under it
    slots_[s].changedAt = step_;
    Touch(s);
  }
}

// Shapes are tested where the resting pass left them; the candidate list is
// the one found before it, which only misses pairs a push newly creates.
// Two colliders that are just as they were at the last step met the same
// test then, on the same shapes: its answer is whether they touched.
//
// A trigger volume may hold a crowd of coins: what the overlap test asks of
// each shape alone is asked once a step.
void PhysicsWorld::FindTriggerPairs() {
  const bool sameRules = !layerRulesChanged_;
  layerRulesChanged_ = false;
  triggers_.Begin();
  const bool classes = kOverlapClasses.on();
  if (classes && overlapClasses_.size() < slots_.size()) overlapClasses_.resize(slots_.size());
  auto classOf = [this](int slot) {
    OverlapClassAt& c = overlapClasses_[static_cast<size_t>(slot)];
    if (c.step != step_) c = {step_, OverlapClassOf(slots_[slot].shape)};
    return c.overlapClass;
  };
  auto overlaps = [&](const SlotPair& p) {
    if (!classes) return ShapesOverlap(slots_[p.a].shape, slots_[p.b].shape);
    return ShapesOverlap(slots_[p.a].shape, classOf(p.a), slots_[p.b].shape, classOf(p.b));
  };
  for (const SlotPair& p : candidates_) {
    const Slot& a = slots_[p.a];
    const Slot& b = slots_[p.b];
    if (!a.trigger && !b.trigger) continue;
    if (a.body == b.body || !LayersTouch(a, b)) continue;
    const bool overlap =
        sameRules && !ChangedNow(a) && !ChangedNow(b) ? triggers_.Had(p.a, p.b) : overlaps(p);
    if (overlap) triggers_.Add(p.a, a.collider, p.b, b.collider);
  }
}

void PhysicsWorld::CollectMessages() {
  messages_.clear();
  auto emit = [this](PhysicsMessageKind k) {
    return [this, k](const TrackedPair& p) { messages_.push_back({k, p.a, p.b}); };
  };
  triggers_.Finish(emit(PhysicsMessageKind::TriggerEnter), emit(PhysicsMessageKind::TriggerStay),
                   emit(PhysicsMessageKind::TriggerExit));
  auto none = [](const TrackedPair&) {};
  contacts_.Finish(emit(PhysicsMessageKind::CollisionEnter), none, none);
}

// A message whose colliders left the world during an earlier callback of the
// step is dropped; the departure sends its own exit. Once a message has begun,
// both objects get it, so that each exit follows an enter on both sides.
//
// Most of a step's messages are stays between coins and volumes whose objects
// handle none: those are passed over here, unsent, as the sending would.
void PhysicsWorld::DeliverMessages() {
  const bool quietStays = kQuietStays.on() && StaysOnlyToHandlers();
  for (delivering_ = 0; delivering_ < messages_.size(); ++delivering_) {
    const PhysicsMessage m = messages_[delivering_];
    if (quietStays && m.kind == PhysicsMessageKind::TriggerStay && m.a->gameObject()->stayHandlers() == 0 &&
        m.b->gameObject()->stayHandlers() == 0)
      continue;
    if (m.kind != PhysicsMessageKind::TriggerExit && (!InWorld(m.a) || !InWorld(m.b))) continue;
    SendPhysicsMessage(m.kind, m.a, m.b);
    SendPhysicsMessage(m.kind, m.b, m.a);
  }
  delivering_ = kNotDelivering;
  messages_.clear();
}

// A pair that ends before its enter went out ends unheard.
void PhysicsWorld::DropUnannouncedExits(size_t from) {
  if (delivering_ == kNotDelivering) return;
  auto announced = [this](const TrackedPair& p) {
    for (size_t i = delivering_ + 1; i < messages_.size(); ++i) {
      const PhysicsMessage& m = messages_[i];
      if (m.kind == PhysicsMessageKind::TriggerEnter && m.a == p.a && m.b == p.b) return false;
    }
    return true;
  };
  auto keep = std::stable_partition(pendingExits_.begin() + static_cast<long>(from), pendingExits_.end(), announced);
  pendingExits_.erase(keep, pendingExits_.end());
}

void PhysicsWorld::FlushPendingExits() {
  // An exit callback may disable more colliders: go on until none are left.
  while (!pendingExits_.empty()) {
    exitsInFlight_.swap(pendingExits_);
    for (const TrackedPair& p : exitsInFlight_) {
      SendPhysicsMessage(PhysicsMessageKind::TriggerExit, p.a, p.b);
      SendPhysicsMessage(PhysicsMessageKind::TriggerExit, p.b, p.a);
    }
    exitsInFlight_.clear();
  }
}

// ---------------------------------------------------------------------------
// Queries

// Calls hit(collider, shapeHit) for each collider the ray enters within
// maxDistance(), which the caller may shorten as it goes.
template <class MaxDistance, class OnHit>
void PhysicsWorld::CastRay(const Vector3& origin, const Vector3& direction, int layerMask,
                           QueryTriggerInteraction triggers, MaxDistance&& maxDistance, OnHit&& onHit) const {
  const float len = glm::length(direction);
  if (!(len > 0)) return;
  const Vector3 dir = direction / len;
  const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
  const LayerMask mask(layerMask);
  for (const Slot& s : slots_) {
    Collider* c = s.collider;
    if (!c || !mask.Contains(c->layer()) || (!hitTriggers && c->isTrigger())) continue;
    // Placed afresh: the transform may have moved since the last step.
    RayShapeHit h;
    if (RayHitsShape(origin, dir, maxDistance(), c->ComputeWorldShape(), h))
      onHit(RaycastHit{c, origin + dir * h.distance, h.normal, h.distance});
  }
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) const {
  out.clear();
  if (!(maxDistance >= 0)) return;
  CastRay(origin, direction, layerMask, triggers, [&] { return maxDistance; },
          [&](const RaycastHit& h) { out.push_back(h); });
  std::stable_sort(out.begin(), out.end(),
                   [](const RaycastHit& l, const RaycastHit& r) { return l.distance < r.distance; });
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers, RaycastHit& hit) const {
  if (!(maxDistance >= 0)) return false;
  bool found = false;
  float nearest = maxDistance;
  CastRay(origin, direction, layerMask, triggers, [&] { return nearest; }, [&](const RaycastHit& h) {
    if (found && h.distance >= nearest) return;  // ties keep the first registered
    found = true;
    nearest = h.distance;
    hit = h;
  });
  return found;
}

}  // namespace Platform
