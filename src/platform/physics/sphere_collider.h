#pragma once
// A sphere collider: `radius` in local units around `center`; under a
// non-uniform scale the largest axis scale applies.
#include "platform/physics/collider.h"

namespace Platform {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    ReshapedLocally();
  }
  WorldShape ShapeUnder(const Matrix4& localToWorld, BoxTurn& turn) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace Platform
