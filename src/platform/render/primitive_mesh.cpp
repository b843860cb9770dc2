#include "platform/render/primitive_mesh.h"

#include <cmath>
#include <utility>

namespace Platform {

namespace {

constexpr float kPi = 3.14159265358979f;

// Every primitive is convex, so "outward" is "away from the centre": orient
// each triangle that way and drop the slivers that revolving a profile
// through the axis leaves behind.
void AddTriangle(PrimitiveMesh& m, uint16_t a, uint16_t b, uint16_t c) {
  const Vector3& pa = m.vertices[a];
  const Vector3& pb = m.vertices[b];
  const Vector3& pc = m.vertices[c];
  const Vector3 n = glm::cross(pb - pa, pc - pa);
  if (glm::dot(n, n) < 1e-12f) return;
  if (glm::dot(n, (pa + pb + pc) / 3.0f) < 0) std::swap(b, c);
  m.triangles.push_back({a, b, c});
}

void FinishBounds(PrimitiveMesh& m) {
  float r2 = 0;
  for (const Vector3& v : m.vertices) r2 = std::fmax(r2, glm::dot(v, v));
  m.boundingRadius = std::sqrt(r2);
}

PrimitiveMesh MakeBox() {
  PrimitiveMesh m;
  for (int i = 0; i < 8; ++i)
    m.vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
  // Each face as two triangles over the corner indices (bit 0 x, 1 y, 2 z).
  static const uint16_t faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  for (const auto& f : faces) {
    AddTriangle(m, f[0], f[1], f[2]);
    AddTriangle(m, f[0], f[2], f[3]);
  }
  FinishBounds(m);
  return m;
}

PrimitiveMesh MakeQuad() {
  PrimitiveMesh m;
  m.closed = false;
  m.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  // Wound to face -z, towards a camera looking down +z.
  m.triangles = {{0, 2, 1}, {0, 3, 2}};
  FinishBounds(m);
  return m;
}

// Revolves a (radius, height) profile, listed bottom to top, about the y axis.
PrimitiveMesh MakeLathe(const std::vector<Vector2>& profile, int segments) {
  PrimitiveMesh m;
  for (const Vector2& p : profile)
    for (int i = 0; i < segments; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
      m.vertices.push_back({p.x * std::cos(a), p.y, p.x * std::sin(a)});
    }
  auto at = [segments](size_t ring, int seg) {
    return static_cast<uint16_t>(ring * static_cast<size_t>(segments) + static_cast<size_t>(seg % segments));
  };
  for (size_t j = 0; j + 1 < profile.size(); ++j)
    for (int i = 0; i < segments; ++i) {
      AddTriangle(m, at(j, i), at(j, i + 1), at(j + 1, i + 1));
      AddTriangle(m, at(j, i), at(j + 1, i + 1), at(j + 1, i));
    }
  FinishBounds(m);
  return m;
}

PrimitiveMesh MakeCylinder() { return MakeLathe({{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}, 16); }

// Quarter-circle arcs of rings, bottom pole to top pole.
void AppendArc(std::vector<Vector2>& out, float radius, float centreY, float fromAngle, float toAngle, int steps) {
  for (int k = 0; k <= steps; ++k) {
    const float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(k) / static_cast<float>(steps);
    out.push_back({radius * std::cos(a), centreY + radius * std::sin(a)});
  }
}

PrimitiveMesh MakeSphere() {
  std::vector<Vector2> profile;
  AppendArc(profile, 0.5f, 0, -kPi / 2, kPi / 2, 8);
  return MakeLathe(profile, 12);
}

PrimitiveMesh MakeCapsule() {
  std::vector<Vector2> profile;
  AppendArc(profile, 0.5f, -0.5f, -kPi / 2, 0, 4);
  AppendArc(profile, 0.5f, 0.5f, 0, kPi / 2, 4);
  return MakeLathe(profile, 12);
}

}  // namespace

const PrimitiveMesh& PrimitiveMesh::Get(MeshKind kind) {
  static const std::array<PrimitiveMesh, kMeshKindCount> meshes = {MakeBox(), MakeCylinder(), MakeSphere(),
                                                                    MakeQuad(), MakeCapsule()};
  const int i = static_cast<int>(kind);
  return meshes[(i >= 0 && i < kMeshKindCount) ? static_cast<size_t>(i) : 0];
}

}  // namespace Platform
