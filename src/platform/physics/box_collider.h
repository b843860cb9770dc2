#pragma once
// A box collider: `size` in local units around `center`, turned and scaled
// with its transform (an oriented box in the world).
#include "platform/physics/collider.h"

namespace Platform {

class BoxCollider : public Collider {
 public:
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s) {
    size_ = s;
    ReshapedLocally();
  }
  WorldShape ShapeUnder(const Matrix4& localToWorld, BoxTurn& turn) const override;
  void PlaceUnder(const Matrix4& localToWorld, BoxTurn& turn, WorldShape& out) const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace Platform
