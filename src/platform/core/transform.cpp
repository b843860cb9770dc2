#include "platform/core/transform.h"

#include <algorithm>
#include <bit>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/core/speed_up.h"

namespace Platform {

namespace {
// A setter given the value already held leaves the world matrices of the
// subtree as they are, and rotations are kept with the world matrix: both
// give the very values a recomputation would.
SpeedUp kLeanTransforms{"transforms", "unchanged local values are not set again; world rotations are cached"};

// A world matrix recomputed under a moved parent reuses the local matrix,
// kept until a local value changes: the same product of the same bits.
SpeedUp kKeptLocalMatrices{"local-matrices", "local matrices are kept until a local value changes"};
// A kept local matrix given a new position takes it as its last column:
// translate * rotate * scale depends on the position only there, and, in
// the other columns, through the signs of zero terms (t * 0), which stay as
// they were while no component changes sign. Infinities and NaNs make NaNs
// of those terms and are left to the full product.
SpeedUp kPatchedLocals{"moved-locals", "a kept local matrix takes a new position without a full product"};
// Setting the world rotation a transform was last given, under a parent
// whose world matrix has not changed since, comes to the same local
// rotation: the setter stops before computing it again.
SpeedUp kRepeatedRotations{"rotation-sets", "a world rotation set again under an unmoved parent is not recomputed"};
// A transform still dirty has not been read since it was marked: its whole
// subtree is dirty, its revision has grown and its watcher was told. A
// second change before the next read has nothing to add, so a coin that is
// moved, turned and scaled in one frame walks its children once, not three
// times.
SpeedUp kInactiveMarks{"inactive-marks",
                       "a mark leaves the children of inactive transforms unmarked until something below is read"};
SpeedUp kLeanParenting{"lean-parenting", "a move under another parent that keeps the local values reads no world values"};
SpeedUp kMarkOnce{"mark-once", "a change to a transform not read since it was marked does not mark it again"};
SpeedUp kQuietHidden{"quiet-hidden", "a mark passes by hidden children it left dirty last time, without reading them"};
SpeedUp kDirtyChildren{"dirty-children",
                       "a mark stops at a transform whose children are all still dirty from the mark before"};
SpeedUp kLazyRotations{"lazy-rotations", "a rebuilt world matrix leaves its rotation to the first ask"};
SpeedUp kKnownFinite{"finite-locals", "a kept local matrix is looked through for infinities once, not at every patch"};
SpeedUp kShownBits{"shown-bits", "a quiet mark visits the shown children by their bits, not every child"};

}  // namespace

void Transform::MarkChanged() const {
  if (dirty_ && kMarkOnce.on()) return;
  dirty_ = false;
  MarkDirty();
}

// Children of a dirty transform are dirty already, or below a skipped one.
void Transform::MarkDirty() const {
  if (dirty_) return;
  dirty_ = true;
  ++worldRevision_;
  if (watcher_) watcher_->OnTransformMarked(watchTag_);
  MarkChildren();
}

void Transform::MarkChildren() const {
  if (childrenDirty_) return;
  // Before the walk: a child read clean during it would say so.
  childrenDirty_ = kDirtyChildren.on();
  const bool skipInactive = kInactiveMarks.on();
  const size_t n = children_.size();
  if (quietHidden_) {
    if (kShownBits.on()) {
      // A coin's looks are mostly hidden: only the shown ones' bits are
      // visited, lowest first, the order of the walk below.
      uint64_t shown = ~hiddenMask_ & (n < 64 ? (uint64_t{1} << n) - 1 : ~uint64_t{0});
      Transform* const* child = children_.data();
      while (shown) {
        child[std::countr_zero(shown)]->MarkDirty();
        shown &= shown - 1;
      }
      return;
    }
    for (size_t i = 0; i < n; ++i)
      if (!(hiddenMask_ >> i & 1)) children_[i]->MarkDirty();
    return;
  }
  uint64_t hidden = 0;
  for (size_t i = 0; i < n; ++i) {
    Transform* c = children_[i];
    if (skipInactive && c->hidden_) {
      c->MarkSkipped();
      hidden |= i < 64 ? uint64_t{1} << i : 0;
    } else {
      c->MarkDirty();
    }
  }
  // Every hidden child is dirty now, whether this mark or an earlier one did it.
  hiddenMask_ = hidden;
  quietHidden_ = skipInactive && n <= 64 && kQuietHidden.on();
}

void Transform::ChildrenChanged() const { quietHidden_ = childrenDirty_ = false; }

void Transform::ChildRead(bool hidden) const {
  childrenDirty_ = false;
  if (hidden) quietHidden_ = false;
}

// Nothing under an inactive object is drawn, collides or is traced; it is
// read now and then (a look about to be shown), and the read marks it then.
void Transform::MarkSkipped() const {
  if (dirty_) return;
  dirty_ = true;
  ++worldRevision_;
  if (watcher_) watcher_->OnTransformMarked(watchTag_);
  if (skipped_ || children_.empty()) return;
  skipped_ = true;
  ++skips_;  // every verification made before may have missed this one
}

// Marks below the highest skipped transform above this one, again until
// none is left on the way up (marking may skip an inactive one further
// down). The walk stops at a transform verified since the last skip.
void Transform::Verify() const {
  for (;;) {
    const Transform* highest = nullptr;
    for (const Transform* t = parent_; t; t = t->parent_) {
      if (t->skipped_) highest = t;
      if (t->verifiedAt_ == skips_) break;
    }
    if (!highest) return;
    highest->skipped_ = false;
    highest->MarkChildren();
  }
}

namespace {
constexpr uint32_t kExponent = 0x7f800000u;

bool Finite(float f) { return (std::bit_cast<uint32_t>(f) & kExponent) != kExponent; }
bool SignOf(float f) { return std::bit_cast<uint32_t>(f) >> 31; }

// The translation as translate() leaves it (a -0 component turns +0), when
// it can replace the one of `local` in place.
bool Patchable(const Matrix4& local, const Vector3& t) {
  for (int i = 0; i < 3; ++i) {
    if (!Finite(t[i]) || !Finite(local[3][i]) || SignOf(t[i]) != SignOf(local[3][i])) return false;
    for (int j = 0; j < 3; ++j)
      if (!Finite(local[j][i])) return false;
  }
  return true;
}

// The entries Patchable looks at besides the position's: all but the last row.
bool FiniteAboveLastRow(const Matrix4& local) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j)
      if (!Finite(local[j][i])) return false;
  return true;
}
}  // namespace

// Patchable, with the matrix's part of the answer kept from the last patch:
// a coin that only moves is patched every frame.
bool Transform::PatchableLocal(const Vector3& t) const {
  if (!kKnownFinite.on()) return Patchable(local_, t);
  if (localFinite_ == Finiteness::Unknown)
    localFinite_ = FiniteAboveLastRow(local_) ? Finiteness::Finite : Finiteness::NotFinite;
  if (localFinite_ == Finiteness::NotFinite) return false;
  for (int i = 0; i < 3; ++i)
    if (!Finite(t[i]) || SignOf(t[i]) != SignOf(local_[3][i])) return false;
  return true;
}

void Transform::SetLocalPosition(const Vector3& p) {
  if (SameBits(p, localPosition_) && kLeanTransforms.on()) return;
  localPosition_ = p;
  const Vector3 t = p + Vector3(0.0f);
  if (localValid_ && kPatchedLocals.on() && PatchableLocal(t)) local_[3] = Vector4(t, 1.0f);
  else localValid_ = false;
  MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  const Quaternion unit = glm::normalize(q);
  if (SameBits(unit, localRotation_) && kLeanTransforms.on()) return;
  localRotation_ = unit;
  localValid_ = false;
  MarkChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
  if (SameBits(s, localScale_) && kLeanTransforms.on()) return;
  localScale_ = s;
  localValid_ = false;
  MarkChanged();
}

const Matrix4& Transform::UpdateWorld() const {
  Verify();
  if (dirty_) {
    if (!localValid_ || !kKeptLocalMatrices.on()) {
      local_ = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Matrix4(1.0f), localScale_);
      localValid_ = true;
      localFinite_ = Finiteness::Unknown;
    }
    world_ = parent_ ? parent_->localToWorldMatrix() * local_ : local_;
    if (parent_) parent_->ChildRead(hidden_);
    // The parent's was brought up to date by the line above.
    if (kLazyRotations.on()) {
      rotationValid_ = false;
    } else {
      worldRotation_ = parent_ ? parent_->WorldRotation() * localRotation_ : localRotation_;
      rotationValid_ = true;
    }
    dirty_ = false;
    inverseValid_ = false;
  }
  verifiedAt_ = skips_;
  return world_;
}

// Neither this nor any transform above has changed since its matrix was
// rebuilt (that would have marked this one): the parent's rotation and the
// local one are the very values of the rebuild.
const Quaternion& Transform::WorldRotation() const {
  if (!rotationValid_) {
    worldRotation_ = parent_ ? parent_->WorldRotation() * localRotation_ : localRotation_;
    rotationValid_ = true;
  }
  return worldRotation_;
}

const Matrix4& Transform::worldToLocalMatrix() const {
  const Matrix4& world = localToWorldMatrix();  // brings the world matrix up to date first
  if (!inverseValid_) {
    worldInverse_ = glm::inverse(world);
    inverseValid_ = true;
  }
  return worldInverse_;
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  if (kLeanTransforms.on()) {
    localToWorldMatrix();
    return WorldRotation();
  }
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  if (!parent_) {
    SetLocalRotation(q);
    return;
  }
  const bool remember = kRepeatedRotations.on() && kLeanTransforms.on();
  // The revision grows whenever the parent's world matrix may change.
  if (remember) {
    // A parent below a skipped transform may have moved without a mark yet.
    if (parent_->verifiedAt_ != skips_) parent_->Verify();
    if (rotationSetUnder_ == parent_->worldRevision_ && SameBits(q, rotationAsked_) &&
        SameBits(localRotation_, rotationGiven_))
      return;
  }
  SetLocalRotation(glm::inverse(parent_->rotation()) * q);
  if (remember) {
    rotationSetUnder_ = parent_->worldRevision_;
    rotationAsked_ = q;
    rotationGiven_ = localRotation_;
  }
}

Vector3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

void Transform::Rotate(const Vector3& eulerDegrees) {
  SetLocalRotation(localRotation_ * EulerToQuaternion(eulerDegrees));
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  Vector3 upHint = std::fabs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f ? Vector3(0, 0, 1) : worldUp;
  // Build a basis whose +z is dir and +y leans to up.
  Vector3 right = glm::normalize(glm::cross(upHint, dir));
  Vector3 up = glm::cross(dir, right);
  glm::mat3 basis(right, up, dir);
  SetRotation(glm::quat_cast(basis));
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_->ChildrenChanged();
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a loop
  // The world values to keep, read under the old parent; a move that keeps
  // the local values needs none of them (a read only fills caches).
  const bool keep = worldPositionStays || !kLeanParenting.on();
  const Vector3 pos = keep ? position() : Vector3(0);
  const Quaternion rot = keep ? rotation() : Quaternion(1, 0, 0, 0);
  const Vector3 scl = keep ? lossyScale() : Vector3(1);
  const bool wasActive = owner_->activeInHierarchy();
  DetachFromParent();
  parent_ = newParent;
  rotationSetUnder_ = kNoRevision;
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->ChildrenChanged();
  }
  MarkChanged();
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1.0f);
    SetLocalScale(Vector3(ps.x != 0 ? scl.x / ps.x : scl.x, ps.y != 0 ? scl.y / ps.y : scl.y,
                          ps.z != 0 ? scl.z / ps.z : scl.z));
  }
  owner_->OnHierarchyChanged(wasActive);
}

Transform* Transform::Find(std::string_view name) const {
  const auto slash = name.find('/');
  const std::string_view head = name.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_->name() == head) {
      if (slash == std::string_view::npos) return c;
      if (Transform* deeper = c->Find(name.substr(slash + 1))) return deeper;
    }
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  parent_->ChildrenChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

}  // namespace Platform
