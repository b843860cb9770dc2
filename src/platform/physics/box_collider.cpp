#include "platform/physics/box_collider.h"

#include "platform/core/transform.h"

namespace Platform {

WorldShape BoxCollider::ComputeWorldShape() const {
  return WorldShape::Box(transform()->localToWorldMatrix(), center(), size_);
}

WorldShape BoxCollider::ComputeWorldShape(const Matrix4& localToWorld, BoxAxesMemo& memo) const {
  return WorldShape::Box(localToWorld, center(), size_, memo);
}

}  // namespace Platform
