/*
 * Builds the world sphere from the given matrix, not the transform.
 */
#include "platform/physics/sphere_collider.h"

namespace Platform {

WorldShape SphereCollider::ShapeUnder(const Matrix4& m, BoxTurn& /*turn*/) const { return WorldShape::Sphere(m, center(), radius_); }

}  // namespace Platform
