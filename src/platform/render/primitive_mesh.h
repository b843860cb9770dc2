#pragma once
// The unit meshes every renderer shares, built once on first use. Sizes
// follow the usual engine primitives: a box of side 1, a cylinder and a
// capsule of diameter 1 and height 2, a sphere of diameter 1, a quad of
// side 1 in the xy plane facing -z (towards a default camera). All are
// centred on the origin. Triangles are wound so that cross(b - a, c - a)
// points out of the mesh.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

enum class MeshKind { Box = 0, Cylinder = 1, Sphere = 2, Quad = 3, Capsule = 4 };
inline constexpr int kMeshKindCount = 5;

struct PrimitiveMesh {
  std::vector<Vector3> vertices;
  std::vector<std::array<uint16_t, 3>> triangles;
  bool closed = true;          // closed meshes may cull their back faces
  float boundingRadius = 0.5f;  // around the origin, in unit-mesh space

  static const PrimitiveMesh& Get(MeshKind kind);
};

}  // namespace Platform
