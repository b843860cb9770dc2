#pragma once
// A collider's shape placed in the world: an oriented box or a sphere, and the
// exact tests between shapes and rays. Plain data, no engine objects.
#include "platform/core/math.h"
#include "platform/physics/bounds.h"

namespace Platform {

enum class ShapeKind { Box, Sphere };

// The unit axes and lengths of a matrix's first three columns, kept from the
// box placed last: the parts of one coin are placed one after another, turned
// and scaled alike, and need them worked out once.
struct BoxAxesMemo {
  Vector3 columns[3] = {};
  Vector3 axis[3] = {};
  float length[3] = {};
  bool valid = false;
};

struct WorldShape {
  ShapeKind kind = ShapeKind::Box;
  Vector3 center{0, 0, 0};
  Vector3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // unit box axes
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};                 // along each axis
  float radius = 0;                                      // spheres
  Bounds bounds;

  static WorldShape Box(const Matrix4& localToWorld, const Vector3& localCenter, const Vector3& localSize);
  // The same box, the axes taken from the memo when the columns match it to
  // the bit (they are a function of the columns alone), and kept there.
  static WorldShape Box(const Matrix4& localToWorld, const Vector3& localCenter, const Vector3& localSize,
                        BoxAxesMemo& memo);
  static WorldShape Sphere(const Matrix4& localToWorld, const Vector3& localCenter, float localRadius);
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
