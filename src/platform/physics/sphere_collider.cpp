#include "platform/physics/sphere_collider.h"

#include "platform/core/transform.h"

namespace Platform {

WorldShape SphereCollider::ComputeWorldShape() const {
  return WorldShape::Sphere(transform()->localToWorldMatrix(), center(), radius_);
}

}  // namespace Platform
