#pragma once
// The physics of one engine: Engine::Current().Module<PhysicsWorld>().
//
// Owns the registry of colliders and bodies that are in the world (enabled
// and active), the broad phase, and the trigger and contact pairs of the last
// step. Each fixed step (0.02 s of scaled time) it:
//   1. delivers the exits of colliders that left the world since last step;
//   2. applies MovePosition and integrates dynamic bodies (gravity, drag,
//      frozen axes);
//   3. re-places the shapes whose transform changed and finds overlapping
//      bounds (a grid, see broad_phase.h); the transforms of colliders tell
//      the world when they are marked, so only those are looked at;
//   4. pushes dynamic bodies out of non-trigger colliders that are not
//      dynamic, along the shallowest axis, and stops their motion into them;
//   5. raises OnTriggerEnter/Stay/Exit between a trigger and any collider
//      when at least one of the two has a body, and OnCollisionEnter when a
//      dynamic body starts touching a non-trigger collider; both objects get
//      each message. Messages go out from a list made before the first one,
//      so callbacks may destroy, disable or move anything.
// A collider that leaves the world while in a trigger pair sends its exit at
// the next step or at the end of the frame, whichever comes first; the end of
// the frame runs before destroyed objects are freed, so the collider named
// in the exit is still readable (and reads as destroyed).
#include <cstdint>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/physics/broad_phase.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/pair_tracker.h"
#include "platform/physics/physics_message.h"
#include "platform/physics/ray.h"
#include "platform/physics/world_shape.h"

namespace Platform {

class Collider;
class Rigidbody;

class PhysicsWorld : public EngineModule, public TransformWatcher {
 public:
  PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  // Dynamic bodies count as touching within this distance, so a body at rest
  // keeps its contact from step to step.
  static constexpr float kContactOffset = 0.01f;

  const Vector3& gravity() const { return gravity_; }
  void SetGravity(const Vector3& g) { gravity_ = g; }
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

  // Layers that never touch: no rest, no trigger, no contact. Casts use masks.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  // Nearest hit along a ray of unit or non-unit direction within maxDistance.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers, RaycastHit& hit) const;
  // Every hit, nearest first.
  void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                  QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) const;

  size_t colliderCount() const { return slots_.size() - freeSlots_.size(); }
  size_t bodyCount() const { return bodies_.size(); }
  // The trigger and contact pairs touching as of the last step.
  const std::vector<TrackedPair>& triggerPairs() const { return triggers_.live(); }
  const std::vector<TrackedPair>& contactPairs() const { return contacts_.live(); }

  // Called by colliders and bodies from OnEnable / OnDisable.
  void Register(Collider* c);
  void Unregister(Collider* c);
  void Register(Rigidbody* rb);
  void Unregister(Rigidbody* rb);
  // The collider in this slot changed (shape, trigger): placed again at the
  // next step.
  void Touch(int slot);

  void OnFixedStep(float dt) override;
  void OnEndOfFrame() override;

 private:
  void OnTransformMarked(int firstSlot) override;
  void OnWatchedObjectChanged(int firstSlot) override;
  void Queue(int slot);
  enum class Motion : uint8_t { Still, Kinematic, Dynamic };
  // What a placing reads first comes first: a collider that was only moved
  // is looked at through its transform alone.
  struct Slot {
    Collider* collider = nullptr;  // null while free
    const Transform* transform = nullptr;
    uint64_t placedWorldRevision = 0;  // of the transform, when last compared
    bool placed = false;
    bool queued = false;  // in marked_, to be looked at by the next placing
    // Something besides the transform changed since the last placing (or
    // the slot is new): everything is looked at again.
    bool otherChange = false;
    Matrix4 placedBy{0.0f};  // the transform the shape was placed with
    Rigidbody* body = nullptr;
    uint32_t placedRevision = 0;
    WorldShape shape;
    int nextOfBody = -1;  // next slot moving with the same body
    int nextOnTransform = -1;  // next slot whose collider sits on the same transform
    int layer = 0;
    bool trigger = false;
    Motion motion = Motion::Still;
    // The step in which the shape or what decides its pairs last differed
    // from the trigger pass before.
    uint32_t changedAt = 0;
    bool leads = false;  // its transform is the parent of a follower's (see Follower)
  };
  // A collider on a child of its body's transform (a coin's cut points)
  // follows the body: it is placed by the parent's world matrix times its
  // own local matrix, the very product the transform would make, so its
  // transform is not read and stays dirty, and a move of the body does not
  // walk the body's children to mark them. A dirty transform tells no one
  // of its own changes, so each step every follower's parent and local
  // values are compared with those it was placed by.
  struct Follower {
    const Transform* parent = nullptr;  // as when it was taken on
    Vector3 position{0, 0, 0};          // the local values `local` was made from
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    Matrix4 local{1.0f};
    bool shiftsOnly = false;  // `local` only shifts: see ShiftedProduct
    // The parent's world revision at the last look, after reading its
    // matrix: the same count means the same matrix.
    uint64_t underRevision = 0;
    bool underKnown = false;
    uint32_t lookedAt = 0;  // the step of the last look
    int slot = -1;
  };

  static Rigidbody* FindBody(const Collider* c);
  void ReattachColliders(const Rigidbody* rb);
  void IntegrateBodies(float dt);
  // Re-places the shapes whose transform or local shape changed; true when a
  // still collider moved.
  bool PlaceShapes();
  bool PlaceShape(int slot);  // true when a still collider moved
  // Places the shape by the slot's world matrix `m`, which differs from the
  // one it was placed by; true when a still collider moved.
  bool PlaceBy(int slot, const Matrix4& m, bool onlyMoved);
  // Takes the slot on as a follower, or lets it go, by where it sits now.
  void ReviewFollower(int slot);
  void DropFollower(int slot);
  // Place a follower by its parent, unless it is to be looked at in full,
  // and the followers on a leader's transform; true when a still collider
  // moved.
  bool PlaceFollower(int slot);
  bool PlaceFollowersOf(int leader);
  void LinkBodies();
  void Unwatch(int slot, Transform* t);
  bool ChangedNow(const Slot& s) const { return s.changedAt == step_; }
  static Motion MotionOf(const Rigidbody* body);
  void RebuildBroadPhase();
  bool LayersTouch(const Slot& a, const Slot& b) const;
  // What the broad phase needs to drop a pair, packed so that a crowd of
  // candidates stays in cache.
  struct Pairing {
    const Rigidbody* body = nullptr;
    uint32_t ignores = 0;   // layers this one ignores
    uint32_t layerBit = 0;  // its own layer
    bool trigger = false;
    bool dynamic = false;
  };
  Pairing PairingOf(const Slot& s) const;
  static bool MayTouch(const Pairing& a, const Pairing& b);
  void ResolveRestingContacts();
  void PushBody(int slot, const Penetration& p);
  void FindTriggerPairs();
  void CollectMessages();
  void DeliverMessages();
  void FlushPendingExits();
  void DropUnannouncedExits(size_t from);
  bool InWorld(const Collider* c) const;
  template <class MaxDistance, class OnHit>
  void CastRay(const Vector3& origin, const Vector3& direction, int layerMask, QueryTriggerInteraction triggers,
               MaxDistance&& maxDistance, OnHit&& onHit) const;

  Vector3 gravity_{0, -9.81f, 0};
  bool queriesHitTriggers_ = true;
  uint32_t ignoredLayers_[LayerMask::kLayerCount] = {};
  bool layerRulesChanged_ = true;
  bool pairingStale_ = true;  // the layer rules changed since pairing_ was made
  uint32_t step_ = 0;

  std::vector<Slot> slots_;
  BoxTurn lastTurn_;  // of the last box placed, which a coin's cut points placed next share
  std::vector<int> freeSlots_;
  std::vector<Bounds> slotBounds_;
  std::vector<Pairing> pairing_;  // by slot, as of this step's placing
  // By slot, each collider's body as it has it now (null for a free slot),
  // and each body's colliders as a list through their slots, heads by body
  // index: a body leaving finds its colliders without visiting every one.
  // (Slot::nextOfBody and bodyFirstSlot_ link the bodies as of the last
  // placing, in the order a push moves them.)
  std::vector<Rigidbody*> bodyBySlot_;
  std::vector<int> bodyListPrev_, bodyListNext_;  // by slot
  std::vector<int> bodyListHead_;                 // by body index
  // By body index: whether it was kinematic when the placing last asked.
  std::vector<uint8_t> bodyKinematic_;
  std::vector<int> leavingSlots_;
  void SetBody(Collider* c, Rigidbody* body);
  void UnlinkFromBody(int slot);
  std::vector<Rigidbody*> bodies_;
  std::vector<int> bodyFirstSlot_;  // by body index
  bool membershipDirty_ = true;
  bool bodyLinksStale_ = true;
  // Slots whose transform was marked, or that changed, since the last placing.
  std::vector<int> marked_;
  std::vector<Follower> followers_;
  std::vector<int> followerIndex_;  // by slot: its place in followers_, or -1

  BroadPhase broadPhase_;
  std::vector<SlotPair> candidates_;
  std::vector<SlotPair> resting_;  // dynamic first, then what it rests on
  std::vector<int> movingSlots_;  // as of the last rebuild of the broad phase
  std::vector<int> stillSlots_;
  std::vector<int> movedStill_;  // still slots placed anew this step
  std::vector<Collider*> scratchColliders_;
  // By slot: the overlap class of its shape, as of the trigger pass of a
  // step.
  struct OverlapClassAt {
    uint32_t step = 0;
    OverlapClass overlapClass = OverlapClass::Other;
  };
  std::vector<OverlapClassAt> overlapClasses_;
  PairTracker triggers_;
  PairTracker contacts_;
  std::vector<PhysicsMessage> messages_;
  static constexpr size_t kNotDelivering = static_cast<size_t>(-1);
  size_t delivering_ = kNotDelivering;  // index in messages_ being sent
  std::vector<TrackedPair> pendingExits_;
  std::vector<TrackedPair> exitsInFlight_;
};

}  // namespace Platform
