#pragma once
// An axis-aligned box in world space: what a collider covers, for quick
// rejection before the exact shape tests.
#include "platform/core/math.h"

namespace Platform {

struct Bounds {
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};

  static Bounds FromCenterExtents(const Vector3& c, const Vector3& e) { return {c - e, c + e}; }
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
  Vector3 extents() const { return (max - min) * 0.5f; }
  bool Contains(const Vector3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  void Translate(const Vector3& d) {
    min += d;
    max += d;
  }
};

}  // namespace Platform
