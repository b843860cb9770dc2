#include "platform/physics/box_collider.h"

namespace Platform {

WorldShape BoxCollider::ShapeUnder(const Matrix4& m, BoxTurn& turn) const {
  return WorldShape::Box(m, center(), size_, turn);
}

}  // namespace Platform
