#pragma once
// A collider's shape placed in the world: an oriented box or a sphere, and the
// exact tests between shapes and rays. Plain data, no engine objects.
#include <cstdint>

#include "platform/core/math.h"
#include "platform/physics/bounds.h"

namespace Platform {

enum class ShapeKind { Box, Sphere };

// The unit axes and lengths of the turn columns of the last matrix a box was
// placed by: the next box placed by the very same columns takes them as they
// are (a coin's cut points turn with the coin).
struct BoxTurn {
  Vector4 columns[3] = {Vector4(0), Vector4(0), Vector4(0)};  // as compared, bit for bit
  Vector3 axis[3];
  Vector3 absAxis[3];  // glm::abs of each axis, which the bounds are summed from
  float length[3] = {0, 0, 0};
  bool valid = false;
  // The local size of the last box placed by these columns, with its half
  // sizes and bounds extents: a coin's two cut points are the same size.
  Vector3 size{0, 0, 0};  // as compared, bit for bit
  Vector3 halfExtents{0, 0, 0};
  Vector3 extents{0, 0, 0};
  bool sized = false;
};

struct WorldShape {
  ShapeKind kind = ShapeKind::Box;
  Vector3 center{0, 0, 0};
  Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // unit box axes
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};                 // along each axis
  float radius = 0;                                      // spheres
  Bounds bounds;

  static WorldShape Box(const Matrix4& localToWorld, const Vector3& localCenter, const Vector3& localSize);
  // The same box, the axes taken from `turn` when its columns are these and
  // left there for the next one.
  static WorldShape Box(const Matrix4& localToWorld, const Vector3& localCenter, const Vector3& localSize,
                        BoxTurn& turn);
  // That box written over `out`, every member, with no copy in between.
  static void PlaceBox(const Matrix4& localToWorld, const Vector3& localCenter, const Vector3& localSize,
                       BoxTurn& turn, WorldShape& out);
  static WorldShape Sphere(const Matrix4& localToWorld, const Vector3& localCenter, float localRadius);
  // Where a local centre lands: the one sum both shapes place it by.
  static Vector3 CentreUnder(const Matrix4& localToWorld, const Vector3& localCenter) {
    return Vector3(localToWorld * Vector4(localCenter, 1.0f));
  }
  // Moved whole to a new centre, turn and size kept: the bounds follow,
  // bit for bit as if the shape were placed there afresh.
  void MoveCentre(const Vector3& c) {
    center = c;
    bounds = Bounds::FromCenterExtents(center, BoundsExtents());
  }
  // Half the size of the bounds around the centre, from the turn and size.
  Vector3 BoundsExtents() const {
    if (kind == ShapeKind::Sphere) return Vector3(radius);
    Vector3 extents{0, 0, 0};
    for (int i = 0; i < 3; ++i) extents += glm::abs(axis[i]) * halfExtents[i];
    return extents;
  }
  void Translate(const Vector3& d) {
    center += d;
    bounds.Translate(d);
  }
};

// How far a pushed shape must move along normal to stop overlapping another.
struct Penetration {
  Vector3 normal{0, 1, 0};  // from the other shape towards the pushed one
  float depth = 0;
};

// True when the shapes overlap (touching counts).
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
// What the overlap test asks of each shape before it tests the two: a
// caller that tests one shape against many (a trigger volume round a crowd
// of coins) asks it once.
enum class OverlapClass : uint8_t { Other, FiniteSquareBox, FiniteSphere };
OverlapClass OverlapClassOf(const WorldShape& s);
// ShapesOverlap(a, b), each shape given with its class as it is now.
bool ShapesOverlap(const WorldShape& a, OverlapClass classA, const WorldShape& b, OverlapClass classB);
// True when `moving`, grown by `margin`, touches `other`; `out` then holds the
// push that separates the unmargined shapes (depth <= 0 means only touching).
bool ShapesContact(const WorldShape& moving, const WorldShape& other, float margin, Penetration& out);

struct RayShapeHit {
  float distance = 0;
  Vector3 normal{0, 0, 0};
};
// Nearest entry of the ray (unit direction) into the shape within maxDistance.
// A ray that starts inside a shape does not hit it.
bool RayHitsShape(const Vector3& origin, const Vector3& direction, float maxDistance, const WorldShape& s,
                  RayShapeHit& out);

}  // namespace Platform
