#include "platform/physics/box_collider.h"

#include "platform/core/transform.h"

namespace Platform {

WorldShape BoxCollider::ComputeWorldShape() const {
  return WorldShape::Box(transform()->localToWorldMatrix(), center(), size_);
}

}  // namespace Platform
