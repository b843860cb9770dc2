/*
 * Turns mesh renderers, trails and queued labels into one ordered list of coloured screen
 * triangles plus projected texts. Build gathers the components, computes a ViewSetup once, and has
 * the Add methods push triangles, each with a sort key, into shared scratch storage. Flush then
 * sorts the keys and copies the vertices out, and AddTexts projects the labels. Geometry is
 * handled in view space, with the eye at the origin and z as depth, so points are clipped or
 * rejected at the near plane before ToSurface divides by z.
 */
#include "platform/render/render_list_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/trail_renderer.h"

namespace Platform {

namespace {

constexpr int kGlowSegments = 16;
constexpr float kGlowStrength = 0.55f;

// The extra last entry repeats the first angle, so a segment can read entry i + 1 without wrapping
// round.
const std::array<Vector2, kGlowSegments + 1>& UnitCircle() {
  static const std::array<Vector2, kGlowSegments + 1> circle = [] {
    std::array<Vector2, kGlowSegments + 1> c{};
    for (int i = 0; i <= kGlowSegments; ++i) {
      const float a = 6.28318530718f * static_cast<float>(i) / kGlowSegments;
      c[static_cast<size_t>(i)] = {std::cos(a), std::sin(a)};
    }
    return c;
  }();
  return circle;
}

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Emission is added after the lighting, so it also shows on faces turned from the light. With red
// 0.5, ambient 0.42, light 0.75, diffuse 1 and no emission the result is 0.5 * 1.17 = 0.585. Alpha
// is only clamped, not lit.
Color ShadeFace(const Material& m, const RenderLighting& light, float diffuse) {
  const Color& c = m.color;
  const Color& e = m.emissionColor;
  return {Clamp01(c.r * (light.ambient.r + light.color.r * diffuse) + e.r),
          Clamp01(c.g * (light.ambient.g + light.color.g * diffuse) + e.g),
          Clamp01(c.b * (light.ambient.b + light.color.b * diffuse) + e.b), Clamp01(c.a)};
}

}  // namespace

// Everything about the camera a frame needs, computed once.
struct RenderListBuilder::ViewSetup {
  Matrix4 worldToView;
  float width, height;
  float tanY, tanX;
  // The side plane x = z * tanX has a normal of length sqrt(1 + tanX * tanX); multiplying by the
  // inverse turns the plane expression into a true distance that can be compared with a radius.
  float invLenX, invLenY;  // plane normalisers for the side planes
  float nearPlane, farPlane;
  Vector3 lightInView;  // towards the light

  // Members initialise in declaration order, so tanY must stay declared before tanX, and both
  // before the normalisers. The near plane is held above zero because later divisions by depth
  // rely on it. The light direction is negated to point at the light and has w = 0, so the
  // camera's position does not affect it.
  explicit ViewSetup(const Camera& cam, const RenderLighting& lighting)
      : worldToView(cam.worldToCameraMatrix()),
        width(static_cast<float>(cam.pixelWidth())),
        height(static_cast<float>(cam.pixelHeight())),
        tanY(cam.TanHalfFov()),
        tanX(tanY * cam.aspect()),
        invLenX(1.0f / std::sqrt(1 + tanX * tanX)),
        invLenY(1.0f / std::sqrt(1 + tanY * tanY)),
        nearPlane(std::max(cam.nearClipPlane, Camera::kMinNearPlane)),
        farPlane(cam.farClipPlane),
        lightInView(glm::normalize(Vector3(worldToView * Vector4(-lighting.direction, 0)))) {}

  Vector3 ToView(const Vector3& world) const { return Vector3(worldToView * Vector4(world, 1)); }

  // Needs v.z > 0. A point on the right edge has v.x = v.z * tanX, giving ndcX = 1 and x = width;
  // one on the top edge has ndcY = 1 and y = 0, since surface y grows downwards.
  Vector2 ToSurface(const Vector3& v) const {
    const float ndcX = v.x / (v.z * tanX);
    const float ndcY = v.y / (v.z * tanY);
    return {(ndcX + 1) * 0.5f * width, (1 - ndcY) * 0.5f * height};
  }

  float PixelsPerUnit(float depth) const { return height / (2.0f * depth * tanY); }

  // Rejects a sphere only when it lies wholly beyond one plane, so some spheres near a corner of
  // the view pass although nothing of them shows. With tanX = 1 and centre (12, 0, 10) the
  // distance to the right plane is -2 * 0.707 = -1.41: radius 1 is culled, radius 2 is kept.
  bool SphereVisible(const Vector3& c, float r) const {
    if (c.z + r < nearPlane || c.z - r > farPlane) return false;
    if ((c.z * tanX - c.x) * invLenX < -r || (c.z * tanX + c.x) * invLenX < -r) return false;
    if ((c.z * tanY - c.y) * invLenY < -r || (c.z * tanY + c.y) * invLenY < -r) return false;
    return true;
  }
};

void RenderListBuilder::SubmitText(const Vector3& worldPosition, std::string_view text, const Color& color,
                                   float size) {
  // pendingCount_, not the vector's size, is the number of live labels. Slots past it are left
  // over from earlier frames and are overwritten, so their strings can reuse the storage they
  // hold.
  if (pendingCount_ == pendingTexts_.size()) pendingTexts_.emplace_back();
  PendingText& p = pendingTexts_[pendingCount_++];
  p.position = worldPosition;
  p.color = color;
  p.size = size;
  p.text.assign(text);
}

void RenderListBuilder::Build(RenderList& out) {
  if (const Camera* cam = Camera::main()) {
    Build(*cam, out);
    return;
  }
  out.Reset();
  out.width = Screen::width();
  out.height = Screen::height();
  out.clearColor = Color::Black();
  // Labels are dropped here too, so those of a frame without a camera do not appear in a later
  // one.
  pendingCount_ = 0;
}

void RenderListBuilder::Build(const Camera& camera, RenderList& out) {
  out.Reset();
  out.width = camera.pixelWidth();
  out.height = camera.pixelHeight();
  out.clearColor = camera.backgroundColor;
  triangles_.clear();
  keys_.clear();
  renderers_.clear();
  trails_.clear();
  // Without a current engine no components are gathered, but the queued labels are still
  // projected.
  if (Engine::HasCurrent())
    for (const auto& scene : Engine::Current().scenes()) {
      scene->FindAll<MeshRenderer>(renderers_);
      scene->FindAll<TrailRenderer>(trails_);
    }

  const ViewSetup view(camera, lighting);
  for (const MeshRenderer* r : renderers_)
    if (r->enabled()) AddRenderer(view, *r, out);
  for (const TrailRenderer* t : trails_)
    if (t->enabled()) AddTrail(view, *t, out);
  Flush(out);
  AddTexts(view, out);
  pendingCount_ = 0;
}

// The key is pushed first because the size of triangles_ at that moment is the index the new
// triangle will get. The two vectors must grow together.
void RenderListBuilder::Push(int queue, float depth, const Triangle& t) {
  keys_.push_back({queue, depth, static_cast<uint32_t>(triangles_.size())});
  triangles_.push_back(t);
}

void RenderListBuilder::AddRenderer(const ViewSetup& view, const MeshRenderer& r, RenderList& out) {
  ++out.stats.renderers;
  const Material& m = r.material;
  // A surface with zero alpha still goes on if it is emissive, because its glow is drawn without
  // the faces.
  if (m.color.a <= 0 && !m.IsEmissive()) return;
  const PrimitiveMesh& mesh = PrimitiveMesh::Get(r.mesh);
  // Read right to left: the mesh scale acts on the unit mesh, then the object's transform, then
  // the camera's.
  const Matrix4 modelView =
      view.worldToView * r.transform()->localToWorldMatrix() * glm::scale(Matrix4(1.0f), r.meshScale());
  const Vector3 centre(modelView[3]);
  // The first three columns are the mesh axes in view space, so their lengths are the scale along
  // each. A box of bounding radius 0.866 scaled by (1, 3, 1) gets radius 2.6.
  const float maxScale = std::max({glm::length(Vector3(modelView[0])), glm::length(Vector3(modelView[1])),
                                   glm::length(Vector3(modelView[2]))});
  const float radius = mesh.boundingRadius * maxScale;
  if (!view.SphereVisible(centre, radius)) {
    ++out.stats.culledObjects;
    return;
  }

  if (m.color.a > 0) {
    viewVertices_.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) viewVertices_[i] = Vector3(modelView * Vector4(mesh.vertices[i], 1));
    // A mirroring scale turns the winding inside out.
    const float winding = glm::determinant(glm::mat3(modelView)) < 0 ? -1.0f : 1.0f;
    const bool cullBack = mesh.closed && !m.doubleSided;
    for (const auto& tri : mesh.triangles) {
      const Vector3 p[3] = {viewVertices_[tri[0]], viewVertices_[tri[1]], viewVertices_[tri[2]]};
      Vector3 n = glm::cross(p[1] - p[0], p[2] - p[0]) * winding;
      const Vector3 mid = (p[0] + p[1] + p[2]) / 3.0f;
      // The vector from the eye to the triangle is mid itself, so the sign of the product tells
      // which side is seen, perspective included. Edge-on triangles count as facing away. Those
      // that are kept get their normal flipped, so that the side towards the viewer is the one
      // lit.
      if (glm::dot(n, mid) >= 0) {  // facing away from the eye at the origin
        if (cullBack) {
          ++out.stats.backFaces;
          continue;
        }
        n = -n;
      }
      const float len = glm::length(n);
      // Skips degenerate triangles before the division by len below.
      if (len < 1e-12f) continue;
      // Only triangles entirely past the far plane are dropped; one that straddles it is drawn
      // whole.
      if (std::min({p[0].z, p[1].z, p[2].z}) > view.farPlane) continue;
      const float diffuse = std::max(0.0f, glm::dot(n / len, view.lightInView));
      EmitViewTriangle(view, p, ShadeFace(m, lighting, diffuse), m.renderQueue, mid.z, out);
    }
  }
  if (m.IsEmissive() && m.glowScale > 0) AddGlow(view, centre, radius, m, out);
}

// Expects view-space corners. The depth passed in is used for every piece, so a clipped triangle
// sorts by its original centre.
void RenderListBuilder::EmitViewTriangle(const ViewSetup& view, const Vector3* p, const Color& c, int queue,
                                         float depth, RenderList& out) {
  const float n = view.nearPlane;
  const bool in0 = p[0].z >= n, in1 = p[1].z >= n, in2 = p[2].z >= n;
  if (in0 && in1 && in2) {
    Push(queue, depth, {{{view.ToSurface(p[0]), c}, {view.ToSurface(p[1]), c}, {view.ToSurface(p[2]), c}}});
    return;
  }
  if (!in0 && !in1 && !in2) return;
  // Cut the triangle at the near plane: what remains is a triangle or a quad.
  ++out.stats.clippedTriangles;
  Vector3 poly[4];
  int count = 0;
  // Walks the edges, keeping each inside corner and adding a point where an edge crosses the
  // plane. One corner inside yields three points, two yield four. With n = 0.3, an edge from z =
  // 0.1 to z = 0.5 is cut at fraction 0.5. The divisor cannot be zero, as the ends lie on
  // different sides.
  for (int i = 0; i < 3; ++i) {
    const Vector3& a = p[i];
    const Vector3& b = p[(i + 1) % 3];
    const bool aIn = a.z >= n, bIn = b.z >= n;
    if (aIn) poly[count++] = a;
    if (aIn != bIn) poly[count++] = a + (b - a) * ((n - a.z) / (b.z - a.z));
  }
  // Fans out from the first point: three points give one triangle, four give two.
  for (int i = 1; i + 1 < count; ++i)
    Push(queue, depth,
         {{{view.ToSurface(poly[0]), c}, {view.ToSurface(poly[i]), c}, {view.ToSurface(poly[i + 1]), c}}});
}

// A halo drawn just behind the object, so the object stays crisp and the
// glow shows around its outline.
void RenderListBuilder::AddGlow(const ViewSetup& view, const Vector3& centre, float radius, const Material& m,
                                RenderList& out) {
  // The halo is a flat disc on the surface around the projected centre, so the centre itself must
  // be in front of the near plane.
  if (centre.z < view.nearPlane) return;
  const Color& e = m.emissionColor;
  // The strongest channel sets the opacity at the centre: 1 gives 0.55, and 2 gives 1.1, clamped
  // to 1. The rim has the same colour with zero alpha, so the glow fades without changing hue.
  const float strength = Clamp01(kGlowStrength * std::max({e.r, e.g, e.b}));
  const Color inner{Clamp01(e.r), Clamp01(e.g), Clamp01(e.b), strength};
  const Color outer{inner.r, inner.g, inner.b, 0};
  const Vector2 c = view.ToSurface(centre);
  const float px = radius * m.glowScale * view.PixelsPerUnit(centre.z);
  const auto& circle = UnitCircle();
  // Far-to-near sorting draws the halo first: a centre at depth 10 with radius 1 gives 11, behind
  // the object's own triangles in the same queue.
  const float depth = centre.z + radius;
  for (int i = 0; i < kGlowSegments; ++i)
    Push(m.renderQueue, depth,
         {{{c, inner}, {c + circle[static_cast<size_t>(i)] * px, outer},
           {c + circle[static_cast<size_t>(i) + 1] * px, outer}}});
  ++out.stats.glows;
}

void RenderListBuilder::AddTrail(const ViewSetup& view, const TrailRenderer& t, RenderList& out) {
  const auto& points = t.points();
  if (points.empty() || t.time <= 0) return;
  const double now = Time::timeAsDouble();
  trailSamples_.clear();
  // Age as a fraction of the trail's time drives both width and colour: at age 0.5 of 2 seconds u
  // = 0.25, so a width going from 0.4 to 0 is 0.3 there. Points behind the near plane are stored
  // as well, since their depth makes the loop below break the strip there instead of bridging the
  // gap.
  auto sample = [&](const Vector3& world, double age) {
    const float u = Clamp01(static_cast<float>(age / static_cast<double>(t.time)));
    const Vector3 v = view.ToView(world);
    TrailSample s{};
    s.depth = v.z;
    if (v.z >= view.nearPlane) {
      s.screen = view.ToSurface(v);
      s.halfWidth = 0.5f * (t.startWidth + (t.endWidth - t.startWidth) * u) * view.PixelsPerUnit(v.z);
    }
    s.color = Multiply(Lerp(t.startColor, t.endColor, u), t.material.color);
    trailSamples_.push_back(s);
  };
  // Newest first: the head is the object itself while it emits (a trail that
  // stopped emitting stays where it was left), then the recorded points.
  if (t.emitting) sample(t.transform()->position(), 0);
  // The test reads i before decrementing it, so the unsigned index runs from size - 1 down to 0
  // and stops without wrapping.
  for (size_t i = points.size(); i-- > 0;) sample(points[i].position, now - points[i].time);

  const size_t n = trailSamples_.size();
  Vector2 lastSide{0, 1};
  // Takes the direction between the neighbours of point i, or the point itself at an end, and
  // returns its unit perpendicular. When those points nearly coincide it reuses the last side, so
  // calls must go in increasing i.
  auto side = [&](size_t i) {
    const Vector2 tangent = trailSamples_[std::min(i + 1, n - 1)].screen - trailSamples_[i > 0 ? i - 1 : 0].screen;
    const float len = glm::length(tangent);
    if (len > 1e-3f) lastSide = Vector2(-tangent.y, tangent.x) / len;
    return lastSide;
  };
  bool drew = false;
  Vector2 side0 = side(0);
  for (size_t i = 0; i + 1 < n; ++i) {
    const TrailSample& a = trailSamples_[i];
    const TrailSample& b = trailSamples_[i + 1];
    const Vector2 side1 = side(i + 1);
    // Segments reaching behind the near plane are dropped, not clipped.
    if (a.depth >= view.nearPlane && b.depth >= view.nearPlane && glm::length(b.screen - a.screen) > 1e-3f) {
      const Vector2 a0 = a.screen + side0 * a.halfWidth, a1 = a.screen - side0 * a.halfWidth;
      const Vector2 b0 = b.screen + side1 * b.halfWidth, b1 = b.screen - side1 * b.halfWidth;
      const float depth = 0.5f * (a.depth + b.depth);
      const int queue = t.material.renderQueue;
      Push(queue, depth, {{{a0, a.color}, {a1, a.color}, {b1, b.color}}});
      Push(queue, depth, {{{a0, a.color}, {b1, b.color}, {b0, b.color}}});
      drew = true;
    }
    // Passing the side on makes adjoining segments share their corners, which leaves no crack at a
    // bend.
    side0 = side1;
  }
  if (drew) ++out.stats.trails;
}

void RenderListBuilder::Flush(RenderList& out) {
  // std::sort is not stable, so the index settles ties: triangles of equal queue and depth keep
  // the order they were pushed in, and do not swap between frames that push alike.
  std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });
  out.vertices.reserve(keys_.size() * 3);
  for (const SortKey& k : keys_) {
    const Triangle& t = triangles_[k.index];
    out.vertices.insert(out.vertices.end(), t.v, t.v + 3);
  }
}

void RenderListBuilder::AddTexts(const ViewSetup& view, RenderList& out) {
  for (size_t i = 0; i < pendingCount_; ++i) {
    const PendingText& p = pendingTexts_[i];
    const Vector3 v = view.ToView(p.position);
    // The near test must come before the projection, which divides by depth. Only the anchor point
    // is tested, and not against the sides of the view.
    if (v.z < view.nearPlane || v.z > view.farPlane) continue;
    out.texts.emplace_back();
    ScreenText& s = out.texts.back();
    s.position = view.ToSurface(v);
    s.depth = v.z;
    // The world height shrinks with depth: size 0.5 at 80 pixels per unit gives 40 pixels.
    // maxWidth keeps its default of 0, meaning no limit.
    s.pixelSize = p.size * view.PixelsPerUnit(v.z);
    s.color = p.color;
    s.text.assign(p.text);
  }
  std::sort(out.texts.begin(), out.texts.end(),
            [](const ScreenText& a, const ScreenText& b) { return a.depth > b.depth; });
}

}  // namespace Platform
