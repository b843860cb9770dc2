#include "platform/physics/world_shape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/speed_up.h"

namespace Platform {

namespace {
constexpr float kTiny = 1e-12f;
// Edge-edge axes win only when clearly shallower, so that a box resting on a
// face is pushed out along the face normal rather than a nearly equal edge.
constexpr float kEdgeAxisBias = 1e-4f;

Vector3 Column(const Matrix4& m, int i) { return Vector3(m[i]); }

float ProjectedRadius(const WorldShape& box, const Vector3& axis) {
  return std::fabs(glm::dot(box.axis[0], axis)) * box.halfExtents.x +
         std::fabs(glm::dot(box.axis[1], axis)) * box.halfExtents.y +
         std::fabs(glm::dot(box.axis[2], axis)) * box.halfExtents.z;
}

bool SpheresContact(const WorldShape& a, const WorldShape& b, float margin, Penetration& out) {
  const Vector3 d = a.center - b.center;
  const float dist2 = glm::dot(d, d);
  const float reach = a.radius + b.radius + margin;
  if (dist2 > reach * reach) return false;
  const float dist = std::sqrt(dist2);
  out.normal = dist > kTiny ? d / dist : kUp;
  out.depth = a.radius + b.radius - dist;
  return true;
}

// Sphere pushed out of a box; the normal points from the box to the sphere.
bool SphereBoxContact(const WorldShape& sphere, const WorldShape& box, float margin, Penetration& out) {
  const Vector3 rel = sphere.center - box.center;
  float local[3];
  bool inside = true;
  Vector3 closest = box.center;
  for (int i = 0; i < 3; ++i) {
    local[i] = glm::dot(rel, box.axis[i]);
    const float h = box.halfExtents[i];
    const float q = std::clamp(local[i], -h, h);
    if (q != local[i]) inside = false;
    closest += box.axis[i] * q;
  }
  if (!inside) {
    const Vector3 d = sphere.center - closest;
    const float dist2 = glm::dot(d, d);
    const float reach = sphere.radius + margin;
    if (dist2 > reach * reach) return false;
    const float dist = std::sqrt(dist2);
    out.normal = dist > kTiny ? d / dist : kUp;
    out.depth = sphere.radius - dist;
    return true;
  }
  // Centre inside the box: leave through the nearest face.
  int best = 0;
  float bestGap = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    const float gap = box.halfExtents[i] - std::fabs(local[i]);
    if (gap < bestGap) {
      bestGap = gap;
      best = i;
    }
  }
  out.normal = box.axis[best] * (local[best] < 0 ? -1.0f : 1.0f);
  out.depth = sphere.radius + bestGap;
  return true;
}

// Axes exactly the world's: every product in the axis tests is then exact.
bool SquareToWorld(const WorldShape& box) {
  return box.axis[0] == Vector3(1, 0, 0) && box.axis[1] == Vector3(0, 1, 0) && box.axis[2] == Vector3(0, 0, 1);
}

// Separating axis test over the 15 axes of two boxes; the shallowest axis is
// the push direction. Two boxes square to the world have the same three face
// axes, and each edge axis is one of them (up to sign, which the test drops)
// with the same overlap, exactly, that never wins a tie: the first three
// decide it all.
bool BoxesContact(const WorldShape& a, const WorldShape& b, float margin, Penetration& out) {
  const Vector3 d = a.center - b.center;
  float bestOverlap = std::numeric_limits<float>::max();
  float bestScore = bestOverlap;
  Vector3 bestAxis = kUp;
  auto test = [&](Vector3 axis, float bias) {
    const float len2 = glm::dot(axis, axis);
    if (len2 < 1e-10f) return true;  // parallel edges: covered by the face axes
    axis /= std::sqrt(len2);
    const float dist = glm::dot(d, axis);
    const float overlap = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) + margin - std::fabs(dist);
    if (overlap < 0) return false;
    if (overlap + bias < bestScore) {
      bestScore = overlap + bias;
      bestOverlap = overlap;
      bestAxis = dist < 0 ? -axis : axis;
    }
    return true;
  };
  for (int i = 0; i < 3; ++i)
    if (!test(a.axis[i], 0)) return false;
  if (!(SquareToWorld(a) && SquareToWorld(b))) {
    for (int i = 0; i < 3; ++i)
      if (!test(b.axis[i], 0)) return false;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        if (!test(glm::cross(a.axis[i], b.axis[j]), kEdgeAxisBias)) return false;
  }
  out.normal = bestAxis;
  out.depth = bestOverlap - margin;
  return true;
}
}  // namespace

WorldShape WorldShape::Box(const Matrix4& m, const Vector3& localCenter, const Vector3& localSize) {
  WorldShape s;
  s.kind = ShapeKind::Box;
  for (int i = 0; i < 3; ++i) {
    const Vector3 col = Column(m, i);
    const float len = glm::length(col);
    s.axis[i] = len > kTiny ? col / len : Vector3(i == 0, i == 1, i == 2);
    s.halfExtents[i] = std::fabs(localSize[i]) * 0.5f * len;
  }
  s.MoveCentre(CentreUnder(m, localCenter));
  return s;
}

namespace {
SpeedUp kTurnSizes{"turn-sizes",
                   "a box of the very size of the box placed before it, by the same turn, takes its half sizes and "
                   "bounds extents"};
}  // namespace

WorldShape WorldShape::Box(const Matrix4& m, const Vector3& localCenter, const Vector3& localSize, BoxTurn& turn) {
  WorldShape s;
  PlaceBox(m, localCenter, localSize, turn, s);
  return s;
}

void WorldShape::PlaceBox(const Matrix4& m, const Vector3& localCenter, const Vector3& localSize, BoxTurn& turn,
                          WorldShape& s) {
  static_assert(sizeof turn.columns == 3 * sizeof m[0]);
  if (!turn.valid || std::memcmp(turn.columns, &m[0], sizeof turn.columns) != 0) {
    // As in the box above, column by column.
    for (int i = 0; i < 3; ++i) {
      const Vector3 col = Column(m, i);
      const float len = glm::length(col);
      turn.axis[i] = len > kTiny ? col / len : Vector3(i == 0, i == 1, i == 2);
      turn.absAxis[i] = glm::abs(turn.axis[i]);
      turn.length[i] = len;
    }
    std::memcpy(turn.columns, &m[0], sizeof turn.columns);
    turn.valid = true;
    turn.sized = false;
  }
  s.kind = ShapeKind::Box;
  s.radius = 0;
  if (kTurnSizes.on()) {
    static_assert(sizeof turn.size == sizeof localSize);
    if (!turn.sized || std::memcmp(&turn.size, &localSize, sizeof localSize) != 0) {
      // The very sums of BoundsExtents, the absolute axes read, not worked out.
      Vector3 extents{0, 0, 0};
      for (int i = 0; i < 3; ++i) {
        turn.halfExtents[i] = std::fabs(localSize[i]) * 0.5f * turn.length[i];
        extents += turn.absAxis[i] * turn.halfExtents[i];
      }
      turn.size = localSize;
      turn.extents = extents;
      turn.sized = true;
    }
    for (int i = 0; i < 3; ++i) s.axis[i] = turn.axis[i];
    s.halfExtents = turn.halfExtents;
    s.center = CentreUnder(m, localCenter);
    s.bounds = Bounds::FromCenterExtents(s.center, turn.extents);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    s.axis[i] = turn.axis[i];
    s.halfExtents[i] = std::fabs(localSize[i]) * 0.5f * turn.length[i];
  }
  s.MoveCentre(CentreUnder(m, localCenter));
}

WorldShape WorldShape::Sphere(const Matrix4& m, const Vector3& localCenter, float localRadius) {
  WorldShape s;
  s.kind = ShapeKind::Sphere;
  s.center = CentreUnder(m, localCenter);
  // A scaled sphere stays a sphere: the largest axis scale wins.
  const float scale =
      std::max({glm::length(Column(m, 0)), glm::length(Column(m, 1)), glm::length(Column(m, 2))});
  s.radius = std::fabs(localRadius) * scale;
  s.halfExtents = Vector3(s.radius);
  s.bounds = Bounds::FromCenterExtents(s.center, Vector3(s.radius));
  return s;
}

bool ShapesContact(const WorldShape& moving, const WorldShape& other, float margin, Penetration& out) {
  if (moving.kind == ShapeKind::Sphere && other.kind == ShapeKind::Sphere)
    return SpheresContact(moving, other, margin, out);
  if (moving.kind == ShapeKind::Box && other.kind == ShapeKind::Box) return BoxesContact(moving, other, margin, out);
  if (moving.kind == ShapeKind::Sphere) {
    WorldShape grown = moving;
    grown.radius += margin;
    if (!SphereBoxContact(grown, other, 0, out)) return false;
    out.depth -= margin;
    return true;
  }
  // A box pushed off a sphere: the sphere's push out of the box, reversed.
  WorldShape grown = other;
  grown.radius += margin;
  if (!SphereBoxContact(grown, moving, 0, out)) return false;
  out.normal = -out.normal;
  out.depth -= margin;
  return true;
}

namespace {
SpeedUp kSquareOverlaps{"square-overlaps",
                        "overlaps with a box square to the world are tested on the world's three axes alone"};

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// For a box square to the world every product with one of its axes is a
// product with 1 or 0: with finite values the general tests below add the
// very same numbers, only the sign of a zero may differ, and the answer
// (no push is asked for) does not depend on it.
bool SquareBoxesOverlap(const WorldShape& a, const WorldShape& b) {
  const Vector3 d = a.center - b.center;
  for (int i = 0; i < 3; ++i)
    if (a.halfExtents[i] + b.halfExtents[i] - std::fabs(d[i]) < 0) return false;
  return true;
}

bool SphereSquareBoxOverlap(const WorldShape& sphere, const WorldShape& box) {
  const Vector3 rel = sphere.center - box.center;
  bool inside = true;
  Vector3 closest;
  for (int i = 0; i < 3; ++i) {
    const float h = box.halfExtents[i];
    const float q = std::clamp(rel[i], -h, h);
    if (q != rel[i]) inside = false;
    closest[i] = box.center[i] + q;
  }
  if (inside) return true;
  const Vector3 d = sphere.center - closest;
  return !(glm::dot(d, d) > sphere.radius * sphere.radius);
}

SpeedUp kDeepOverlaps{"deep-overlaps",
                      "boxes of which one holds the other's centre well inside skip the separating axis test"};

// Axes this far from orthonormal still hold the bound below.
constexpr float kSquareness = 1e-5f;
// How deep inside, as a fraction of the sizes and the offset, the centre of
// one box must lie in the other.
constexpr float kDeepFraction = 1e-3f;
// Below this the rounding of tiny numbers is no longer relative.
constexpr float kSmallestScale = 1e-20f;
constexpr float kLargestScale = 1e30f;

bool Orthonormal(const WorldShape& box) {
  for (int i = 0; i < 3; ++i)
    for (int j = i; j < 3; ++j)
      if (!(std::fabs(glm::dot(box.axis[i], box.axis[j]) - (i == j ? 1.0f : 0.0f)) <= kSquareness)) return false;
  return true;
}

// How far the point at offset d from the box's centre lies inside each face
// pair, the least of the three (negative when outside).
float Depth(const Vector3& d, const WorldShape& box) {
  float depth = box.halfExtents.x - std::fabs(glm::dot(d, box.axis[0]));
  depth = std::min(depth, box.halfExtents.y - std::fabs(glm::dot(d, box.axis[1])));
  return std::min(depth, box.halfExtents.z - std::fabs(glm::dot(d, box.axis[2])));
}

// True only where the separating axis test is sure to answer true: the
// centre of one box lies at depth g inside the other box B. Then on any
// unit axis n, B's projected radius exceeds the projected centre offset by
// at least g * |B^T n|, and the other box's radius only adds. Let every value
// be finite, both boxes' axes orthonormal within t = kSquareness, and
// S = |d|_1 + both boxes' half extents, between kSmallestScale (rounding
// stays relative) and kLargestScale (no product overflows):
//  - the centre offset d splits along B's axes only up to their skew:
//    |d.n| <= sum |d.b_i||b_i.n| + 3.1 t |d| |n|, and |B^T n| >= (1 - 1.6 t) |n|;
//  - so on the axis n the full test normalises (|n| within 4 ulps of 1) the
//    exact overlap is at least g (1 - 1.6 t) - 3.1 t |d| > 9.5e-4 S, as g
//    rounded here is above kDeepFraction * S (g and S round by under 1e-6 S);
//  - the full test's rounding of both projected radii, their sum and the
//    projected offset stays below 12 ulps of S, 7.2e-7 S: its overlap comes
//    out positive on every axis it takes (it skips near-parallel edge pairs,
//    which only makes it say true more often).
// NaN or infinity anywhere, a scale out of range or skewed axes fall to the
// full test.
// A box square to the world is orthonormal: its axes' products are exactly
// 1 and 0 (of either sign). squareA and squareB say which are.
bool SurelyDeep(const WorldShape& a, const WorldShape& b, bool squareA = false, bool squareB = false) {
  if (a.kind != ShapeKind::Box || b.kind != ShapeKind::Box) return false;
  // Non-finite extents or offsets fail the scale's range, non-finite axes
  // their squareness: every comparison is false for NaN.
  const Vector3 d = a.center - b.center;
  const Vector3 ha = a.halfExtents, hb = b.halfExtents;
  const float scale = std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) + ha.x + ha.y + ha.z + hb.x + hb.y + hb.z;
  if (!(scale >= kSmallestScale && scale <= kLargestScale)) return false;  // also NaN, and d not finite
  const float needed = kDeepFraction * scale;
  return (Depth(d, b) > needed || Depth(d, a) > needed) && (squareA || Orthonormal(a)) && (squareB || Orthonormal(b));
}

bool FiniteSquareBox(const WorldShape& s) {
  return s.kind == ShapeKind::Box && SquareToWorld(s) && Finite(s.center) && Finite(s.halfExtents);
}
bool FiniteSphere(const WorldShape& s) { return s.kind == ShapeKind::Sphere && Finite(s.center); }
}  // namespace

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
  if (!a.bounds.Intersects(b.bounds)) return false;
  if (kSquareOverlaps.on()) {
    if (FiniteSquareBox(b)) {
      if (FiniteSquareBox(a)) return SquareBoxesOverlap(a, b);
      if (FiniteSphere(a)) return SphereSquareBoxOverlap(a, b);
    } else if (FiniteSquareBox(a) && FiniteSphere(b)) {
      return SphereSquareBoxOverlap(b, a);
    }
  }
  if (kDeepOverlaps.on() && SurelyDeep(a, b)) return true;
  Penetration ignored;
  return ShapesContact(a, b, 0, ignored);
}

OverlapClass OverlapClassOf(const WorldShape& s) {
  if (FiniteSquareBox(s)) return OverlapClass::FiniteSquareBox;
  if (FiniteSphere(s)) return OverlapClass::FiniteSphere;
  return OverlapClass::Other;
}

// The same tests in the same order as above, the classes read instead of
// asked.
bool ShapesOverlap(const WorldShape& a, OverlapClass classA, const WorldShape& b, OverlapClass classB) {
  if (!a.bounds.Intersects(b.bounds)) return false;
  const bool squareA = classA == OverlapClass::FiniteSquareBox, squareB = classB == OverlapClass::FiniteSquareBox;
  if (kSquareOverlaps.on()) {
    if (squareB) {
      if (squareA) return SquareBoxesOverlap(a, b);
      if (classA == OverlapClass::FiniteSphere) return SphereSquareBoxOverlap(a, b);
    } else if (squareA && classB == OverlapClass::FiniteSphere) {
      return SphereSquareBoxOverlap(b, a);
    }
  }
  if (kDeepOverlaps.on() && SurelyDeep(a, b, squareA, squareB)) return true;
  Penetration ignored;
  return ShapesContact(a, b, 0, ignored);
}

namespace {
bool RayHitsSphere(const Vector3& o, const Vector3& dir, float maxDistance, const WorldShape& s, RayShapeHit& out) {
  const Vector3 m = o - s.center;
  const float b = glm::dot(m, dir);
  const float c = glm::dot(m, m) - s.radius * s.radius;
  if (c < 0) return false;  // starts inside
  if (b > 0) return false;  // starts outside, pointing away
  const float disc = b * b - c;
  if (disc < 0) return false;
  const float t = -b - std::sqrt(disc);
  if (t < 0 || t > maxDistance) return false;
  out.distance = t;
  const Vector3 n = o + dir * t - s.center;
  const float len = glm::length(n);
  out.normal = len > kTiny ? n / len : -dir;
  return true;
}

bool RayHitsBox(const Vector3& o, const Vector3& dir, float maxDistance, const WorldShape& s, RayShapeHit& out) {
  const Vector3 rel = o - s.center;
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 1;
  for (int i = 0; i < 3; ++i) {
    const float lo = glm::dot(rel, s.axis[i]);
    const float ld = glm::dot(dir, s.axis[i]);
    const float h = s.halfExtents[i];
    if (std::fabs(ld) < kTiny) {
      if (std::fabs(lo) > h) return false;
      continue;
    }
    float t1 = (-h - lo) / ld;
    float t2 = (h - lo) / ld;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tNear) {
      tNear = t1;
      enterAxis = i;
      enterSign = ld > 0 ? -1.0f : 1.0f;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return false;
  }
  if (enterAxis < 0 || tNear < 0 || tNear > maxDistance) return false;
  out.distance = tNear;
  out.normal = s.axis[enterAxis] * enterSign;
  return true;
}
}  // namespace

bool RayHitsShape(const Vector3& origin, const Vector3& direction, float maxDistance, const WorldShape& s,
                  RayShapeHit& out) {
  return s.kind == ShapeKind::Sphere ? RayHitsSphere(origin, direction, maxDistance, s, out)
                                     : RayHitsBox(origin, direction, maxDistance, s, out);
}

}  // namespace Platform
