/*
 * Passes the matrix, center, size and turn to WorldShape, either returning a new shape or filling
 * the caller's.
 */
#include "platform/physics/box_collider.h"

namespace Platform {

WorldShape BoxCollider::ShapeUnder(const Matrix4& m, BoxTurn& turn) const {
  return WorldShape::Box(m, center(), size_, turn);
}

void BoxCollider::PlaceUnder(const Matrix4& m, BoxTurn& turn, WorldShape& out) const {
  WorldShape::PlaceBox(m, center(), size_, turn, out);
}

}  // namespace Platform
