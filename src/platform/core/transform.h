#pragma once
// Placement of a game object: local position, rotation and scale relative to
// its parent, with world values derived (and cached until something above
// changes). Children are kept in sibling order.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

class GameObject;

// Hears of a transform whose world matrix may have changed, or whose object
// changed in a way the watcher keeps (its layer): the physics world keeps a
// list of the colliders to place again instead of looking at every one.
class TransformWatcher {
 public:
  virtual void OnTransformMarked(int tag) = 0;
  virtual void OnWatchedObjectChanged(int tag) = 0;

 protected:
  ~TransformWatcher() = default;
};

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  // Local values.
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 localEulerAngles() const { return QuaternionToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);

  // World values.
  Vector3 position() const { return Vector3(localToWorldMatrix()[3]); }
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return QuaternionToEuler(rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuaternion(degrees)); }
  Vector3 lossyScale() const;
  // The clean case is inline: most reads find the cached matrix, and the
  // physics placing and the coins' late updates read it thousands of times a
  // frame.
  const Matrix4& localToWorldMatrix() const {
    if (!dirty_ && verifiedAt_ == skips_) return world_;
    return UpdateWorld();
  }
  // Cached like the world matrix: world-space setters and tweens ask for it
  // every frame.
  const Matrix4& worldToLocalMatrix() const;
  // Grows whenever the world matrix may have changed since it was last
  // read: equal counts before and after mean an equal matrix.
  uint64_t worldRevision() const { return worldRevision_; }
  // Asks the memory for the line a placing reads first, ahead of a pass
  // over many transforms: a hint, it changes nothing.
  void Prefetch() const { __builtin_prefetch(&worldRevision_); }
  // One watcher per transform, told (with its tag) each time the revision
  // grows, and by NotifyWatcher of other changes; null stops it. A watched
  // transform that was read since it was last marked is marked, and told,
  // on its next change.
  void SetWatcher(TransformWatcher* w, int tag) {
    watcher_ = w;
    watchTag_ = tag;
  }
  TransformWatcher* watcher() const { return watcher_; }
  int watchTag() const { return watchTag_; }
  void NotifyWatcher() const {
    if (watcher_) watcher_->OnWatchedObjectChanged(watchTag_);
  }

  Vector3 forward() const { return rotation() * kForward; }
  Vector3 up() const { return rotation() * kUp; }
  Vector3 right() const { return rotation() * kRight; }

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(const Vector3& eulerDegrees);  // about local axes
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = kUp);

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world placement; false keeps the local values.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t i) const { return children_.at(i); }
  const std::vector<Transform*>& children() const { return children_; }
  Transform* Find(std::string_view name) const;  // direct children, or a "a/b" path
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* other) const;
  Transform* root();

 private:
  friend class Engine;
  friend class GameObject;
  // localToWorldMatrix when something above was skipped or this is dirty.
  const Matrix4& UpdateWorld() const;
  // The world rotation, once this world matrix and those above are up to
  // date.
  const Quaternion& WorldRotation() const;
  void MarkDirty() const;
  // After a change of local values or parent: marks the subtree unless it is
  // dirty already.
  void MarkChanged() const;
  // Marks this inactive child of a marked transform, not its children: they
  // are marked when something under it is read (see Verify).
  void MarkSkipped() const;
  // Before a read of a transform that is not dirty: marks the children of
  // every skipped transform above it, so that its cached matrix is right.
  void Verify() const;
  void MarkChildren() const;
  // A child came, went, moved among its siblings, or was shown or hidden:
  // the next mark reads every child again.
  void ChildrenChanged() const;
  // A child's world matrix was brought up to date, so it is dirty no more.
  void ChildRead(bool hidden) const;
  void DetachFromParent();
  // Whether the new position t can be patched into the kept local matrix.
  bool PatchableLocal(const Vector3& t) const;

  // What a change walks (the hierarchy, the dirty flag, the revision) sits
  // together at the front, so marking a subtree reads one line per object.
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable uint64_t worldRevision_ = 0;
  mutable bool dirty_ = true;
  mutable bool inverseValid_ = false;
  mutable bool localValid_ = false;  // local_ holds the local values' matrix
  // Whether local_ is finite above its last row, where a new position is
  // patched in: worked out at the first patch after a build and kept, since
  // a patch writes a finite position.
  enum class Finiteness : uint8_t { Unknown, Finite, NotFinite };
  mutable Finiteness localFinite_ = Finiteness::Unknown;
  // Children of an inactive transform are left unmarked when a mark reaches
  // it: a coin's hidden looks are most of it. skipped_: this one's children
  // may be unmarked. verifiedAt_: no transform above was skipped since
  // skips_ had this value.
  mutable bool skipped_ = false;
  bool hidden_ = false;  // its object's activeSelf is false, kept here beside the flags a mark reads
  mutable uint64_t verifiedAt_ = 0;
  inline static uint64_t skips_ = 0;
  TransformWatcher* watcher_ = nullptr;
  int watchTag_ = -1;
  // Which children were hidden at the last mark of them, when that mark left
  // every hidden child dirty and nothing has changed since: no child came,
  // went or moved among its siblings, none was shown or hidden, no hidden
  // one was read clean. The next mark then passes the hidden ones by
  // without touching them; it would find them dirty and stop there. Up to
  // 64 children; beyond, every mark walks them all.
  mutable uint64_t hiddenMask_ = 0;
  mutable bool quietHidden_ = false;
  // Every child is dirty: none was read since the last mark of them and none
  // came since. A mark would stop at each at once, so it stops here.
  mutable bool childrenDirty_ = false;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  mutable Matrix4 world_{1.0f};
  // Up to date with world_ while rotationValid_: most rebuilt matrices are
  // never asked for their rotation, so it is worked out on the first ask.
  mutable Quaternion worldRotation_{1, 0, 0, 0};
  mutable bool rotationValid_ = true;
  mutable Matrix4 local_{1.0f};
  mutable Matrix4 worldInverse_{1.0f};
  // The last SetRotation under a parent: the world rotation asked for, the
  // parent's world revision then, and the local rotation it came to.
  uint64_t rotationSetUnder_ = kNoRevision;
  Quaternion rotationAsked_{1, 0, 0, 0};
  Quaternion rotationGiven_{1, 0, 0, 0};
  static constexpr uint64_t kNoRevision = ~uint64_t{0};
};

}  // namespace Platform
