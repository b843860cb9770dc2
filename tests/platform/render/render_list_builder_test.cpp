/*
 * Builds render lists from small scenes and checks the resulting vertices, colours, texts and
 * statistics. The base fixture sets up a portrait surface and a tagged camera; a test then adds
 * objects, builds, changes a property and builds again to compare. The builds of a test fill one
 * shared list, so a reference to it shows the latest result. The module and trail tests also tick
 * the engine, because presenting and recording trail points happen per frame rather than in the
 * builder.
 */
#include "platform/render/render_list_builder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/render/blend_shape_mesh.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_module.h"
#include "platform/render/trail_renderer.h"

namespace Platform {
namespace {

class RenderListBuilderTest : public ::testing::Test {
 protected:
  // The fixed size puts the centre of the surface at (270, 480), which the text and origin tests
  // rely on.
  void SetUp() override {
    Screen::SetSize(540, 960);
    GameObject* go = CreateGameObject("Main Camera");
    go->SetTag("MainCamera");
    camera = go->AddComponent<Camera>();
  }
  // The returned renderer stays owned by its object; tests keep the pointer to change mesh,
  // material or transform between builds.
  MeshRenderer* Make(MeshKind kind, const Vector3& pos, const Color& color = Color::White()) {
    GameObject* go = CreateGameObject("mesh");
    go->transform()->SetPosition(pos);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = kind;
    r->material.color = color;
    return r;
  }
  // Refills the fixture's list and returns a reference to it, so a count that must outlive the
  // next call has to be copied out first.
  const RenderList& Build() {
    builder.Build(list);
    return list;
  }
  // Index of the first and last vertex of this colour, or -1.
  static std::pair<int, int> Span(const RenderList& l, float red) {
    // Matching uses the red channel alone, within 0.02, so objects to be told apart need clearly
    // different red values and lighting that leaves them unchanged.
    int first = -1, last = -1;
    for (size_t i = 0; i < l.vertices.size(); ++i)
      if (std::abs(l.vertices[i].color.r - red) < 0.02f) {
        if (first < 0) first = static_cast<int>(i);
        last = static_cast<int>(i);
      }
    return {first, last};
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  Engine engine;
  Camera* camera = nullptr;
  RenderListBuilder builder;
  RenderList list;
};

TEST_F(RenderListBuilderTest, BoxInFrontIsOnScreenAndBehindIsNot) {
  MeshRenderer* box = Make(MeshKind::Box, {0, 0, 5});
  const RenderList& l = Build();
  EXPECT_EQ(l.width, 540);
  EXPECT_EQ(l.height, 960);
  EXPECT_EQ(l.clearColor, camera->backgroundColor);
  // Stops the test on an empty list, for which the bounds loop below would pass without checking
  // anything.
  ASSERT_GT(l.triangleCount(), 0u);
  EXPECT_LE(l.triangleCount(), 6u);  // at most three faces of a box face the eye
  for (const RenderVertex& v : l.vertices) {
    EXPECT_GE(v.position.x, 0);
    EXPECT_LE(v.position.x, 540);
    EXPECT_GE(v.position.y, 0);
    EXPECT_LE(v.position.y, 960);
  }
  // Mirrors the box to the far side of the camera; the whole object is then counted as culled
  // instead of its triangles being rejected one by one.
  box->transform()->SetPosition({0, 0, -5});
  EXPECT_EQ(Build().triangleCount(), 0u);
  EXPECT_EQ(list.stats.culledObjects, 1u);
}

TEST_F(RenderListBuilderTest, SurfaceOriginIsTopLeft) {
  Make(MeshKind::Box, {0, 3, 8});  // above the centre of the view
  // Pixel y grows downwards, so points above the middle of the 960-pixel surface have y below 480.
  for (const RenderVertex& v : Build().vertices) EXPECT_LT(v.position.y, 480);
}

TEST_F(RenderListBuilderTest, PainterOrderIsQueueThenFarToNear) {
  // The two red values, 1.0 and 0.5, are what Span uses to recognise the boxes in the list.
  MeshRenderer* farBox = Make(MeshKind::Box, {0.3f, 0, 20}, {1, 0, 0, 1});
  MeshRenderer* nearBox = Make(MeshKind::Box, {0, 0, 4}, {0.5f, 0, 1, 1});
  // Full ambient and a black light leave the material colours unshaded; otherwise the face angle
  // would change red and Span would miss the vertices.
  builder.lighting.ambient = {1, 1, 1, 1};  // keep the colours readable
  builder.lighting.color = {0, 0, 0, 1};
  auto [farFirst, farLast] = Span(Build(), 1.0f);
  // Reads the list just built by the line above, so both spans come from the same build.
  auto [nearFirst, nearLast] = Span(list, 0.5f);
  ASSERT_GE(farFirst, 0);
  ASSERT_GE(nearFirst, 0);
  EXPECT_LT(farLast, nearFirst);

  // A higher render queue draws later whatever its depth.
  farBox->material.renderQueue = 3002;
  // The near box at depth 4 now has the lower queue, 3000 against 3002, so it must come first
  // although depth alone would put it last.
  nearBox->material.renderQueue = 3000;
  std::tie(farFirst, farLast) = Span(Build(), 1.0f);
  std::tie(nearFirst, nearLast) = Span(list, 0.5f);
  EXPECT_LT(nearLast, farFirst);
}

TEST_F(RenderListBuilderTest, BackFacesCullUnlessDoubleSidedOrOpen) {
  MeshRenderer* box = Make(MeshKind::Box, {0, 0, 5});
  // Copied by value, because the next build overwrites the list.
  const size_t closed = Build().triangleCount();
  EXPECT_GT(list.stats.backFaces, 0u);
  box->material.doubleSided = true;
  // Six faces of two triangles give 12 once no face is dropped for pointing away.
  EXPECT_EQ(Build().triangleCount(), 12u);
  EXPECT_GT(12u, closed);

  box->mesh = MeshKind::Quad;
  // Switched off again so that the quad's visibility from behind comes from its open shape and not
  // from the flag.
  box->material.doubleSided = false;
  EXPECT_EQ(Build().triangleCount(), 2u);
  box->transform()->SetEulerAngles({0, 180, 0});  // seen from behind, still drawn
  EXPECT_EQ(Build().triangleCount(), 2u);
}

TEST_F(RenderListBuilderTest, EveryPrimitiveDrawsAndMirroringKeepsFrontFaces) {
  const MeshKind kinds[] = {MeshKind::Box, MeshKind::Cylinder, MeshKind::Sphere, MeshKind::Quad, MeshKind::Capsule};
  MeshRenderer* r = Make(MeshKind::Box, {0, 0, 6});
  for (MeshKind k : kinds) {
    r->mesh = k;
    // Undoes the mirroring left by the previous kind, so the plain count is taken unmirrored.
    r->transform()->SetLocalScale({1, 1, 1});
    const size_t plain = Build().triangleCount();
    EXPECT_GT(plain, 0u) << static_cast<int>(k);
    // A negative scale on one axis reverses the winding of the triangles. Culling has to allow for
    // that, or it would keep the faces that point away from the eye.
    r->transform()->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Build().triangleCount(), plain) << static_cast<int>(k);
  }
}

TEST_F(RenderListBuilderTest, TrianglesCrossingTheNearPlaneAreClipped) {
  MeshRenderer* box = Make(MeshKind::Box, {0, 0, 0.3f});  // straddles the near plane
  box->transform()->SetLocalScale({0.2f, 0.2f, 1});
  // Keeps back-face culling from removing the faces that cross the plane before they reach the
  // clipper.
  box->material.doubleSided = true;
  // The first lens is ordinary. A near distance of 0 invites a division by zero depth, and angles
  // of 0 and 180 degrees push the tangent of the half angle to zero or beyond bounds.
  struct Lens {
    float nearPlane, fov;
  };
  // Degenerate lenses (no near distance, no angle) still give finite pixels.
  for (const Lens lens : {Lens{0.3f, 60}, Lens{0, 60}, Lens{0.3f, 0}, Lens{0.3f, 180}}) {
    camera->nearClipPlane = lens.nearPlane;
    camera->fieldOfView = lens.fov;
    const RenderList& l = Build();
    EXPECT_GT(l.stats.clippedTriangles, 0u);
    for (const RenderVertex& v : l.vertices) {
      EXPECT_TRUE(std::isfinite(v.position.x));
      EXPECT_TRUE(std::isfinite(v.position.y));
    }
  }
}

TEST_F(RenderListBuilderTest, FacesAreLitFlatAndCarryTheMaterialAlpha) {
  MeshRenderer* box = Make(MeshKind::Box, {0, 0, 5}, {1, 1, 1, 0.4f});
  const RenderList& l = Build();
  // Three consecutive vertices form one triangle, so triangle t starts at index t * 3.
  for (size_t t = 0; t < l.triangleCount(); ++t) {
    const Color& c = l.vertices[t * 3].color;
    EXPECT_FLOAT_EQ(c.a, 0.4f);
    EXPECT_EQ(l.vertices[t * 3 + 1].color, c);  // flat: one colour a face
    EXPECT_EQ(l.vertices[t * 3 + 2].color, c);
  }
  // With alpha 0 nothing would be visible, and the builder emits no triangles at all for the
  // object.
  box->material.color.a = 0;
  EXPECT_EQ(Build().triangleCount(), 0u);
}

TEST_F(RenderListBuilderTest, EmissiveObjectsGlow) {
  MeshRenderer* cyl = Make(MeshKind::Cylinder, {0, 0, 8});
  const size_t plain = Build().triangleCount();
  EXPECT_EQ(list.stats.glows, 0u);
  // A non-black emission colour is what adds the halo, whose extra triangles raise the count above
  // the plain cylinder's.
  cyl->material.emissionColor = {1, 0.8f, 0.2f, 1};
  const size_t glowing = Build().triangleCount();
  EXPECT_EQ(list.stats.glows, 1u);
  EXPECT_GT(glowing, plain);
  // The halo is drawn first (behind the object) and fades to nothing at its rim.
  EXPECT_GT(list.vertices[0].color.a, 0);
  // Vertex 0 is the visible inner point of the first halo triangle and vertex 1 lies on its
  // transparent rim.
  EXPECT_EQ(list.vertices[1].color.a, 0);
}

TEST_F(RenderListBuilderTest, BlendWeightsStretchAlongTheirAxis) {
  GameObject* go = CreateGameObject("platform");
  go->transform()->SetPosition({0, 0, 10});
  auto* mesh = go->AddComponent<BlendShapeMesh>();
  // The vector is the stretch added at full weight; the returned index addresses the shape in the
  // weight calls.
  const int width = mesh->AddBlendShape("width", {1, 0, 0});
  EXPECT_EQ(mesh->GetBlendShapeIndex("width"), width);
  EXPECT_EQ(mesh->GetBlendShapeIndex("height"), -1);
  // Rebuilds on each call and measures the horizontal extent in pixels, so it reflects the weight
  // set just before it.
  auto spanX = [&] {
    float lo = 1e9f, hi = -1e9f;
    for (const RenderVertex& v : Build().vertices) {
      lo = std::min(lo, v.position.x);
      hi = std::max(hi, v.position.x);
    }
    return hi - lo;
  };
  const float before = spanX();
  mesh->SetBlendShapeWeight(width, 100);
  // Weight 100 adds one whole width along x. The depth of the front face does not change, so its
  // width in pixels doubles as well.
  EXPECT_NEAR(spanX(), 2 * before, 0.1f * before);  // front face dominates the extent
  // Weights above 100 are clamped, so 250 is stored as 100.
  mesh->SetBlendShapeWeight(width, 250);
  EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(width), 100);
  mesh->SetBlendShapeWeight(-3, 40);  // no such shape: ignored
  mesh->SetBlendShapeWeight(5, 40);
  EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(5), 0);
  // The one shape at weight 100 gives 1 + 1 * 100 / 100 = 2 on x; the other axes have no stretch
  // and stay at 1.
  EXPECT_EQ(mesh->meshScale(), Vector3(2, 1, 1));
}

TEST_F(RenderListBuilderTest, WorldTextsAreProjectedFarToNearAndConsumed) {
  // Submitted near before far, so the expected far-first order has to come from sorting by depth.
  // The text behind the camera is dropped.
  builder.SubmitText({0, 0, 10}, "near", Color::White(), 1);
  builder.SubmitText({0, 0, 30}, "far", Color::White(), 1);
  builder.SubmitText({0, 0, -3}, "behind", Color::White(), 1);
  const RenderList& l = Build();
  ASSERT_EQ(l.texts.size(), 2u);
  EXPECT_EQ(l.texts[0].text, "far");
  EXPECT_EQ(l.texts[1].text, "near");
  // A point straight ahead of the camera lands in the middle of the surface: 540 / 2 = 270 and 960
  // / 2 = 480.
  EXPECT_NEAR(l.texts[1].position.x, 270, 1e-3f);
  EXPECT_NEAR(l.texts[1].position.y, 480, 1e-3f);
  EXPECT_GT(l.texts[1].pixelSize, l.texts[0].pixelSize);
  // Texts last for one build and must be submitted again for the next. This call also empties the
  // list that l refers to, so it has to come after the checks above.
  EXPECT_TRUE(Build().texts.empty());
}

TEST_F(RenderListBuilderTest, ModulePresentsOnlyWithARenderer) {
  Make(MeshKind::Box, {0, 0, 5});
  RenderModule& module = engine.Module<RenderModule>();
  // Without a renderer the tick leaves the module's list empty, even though a box is in view.
  engine.Tick(0.016f);
  EXPECT_EQ(module.lastList().triangleCount(), 0u);
  NullRenderer counting;
  module.SetRenderer(&counting);
  engine.Tick(0.016f);
  EXPECT_EQ(counting.frames, 1u);
  EXPECT_GT(counting.lastTriangles, 0u);
  // The renderer is a local that dies before the fixture's engine, so the module must let go of
  // its pointer first.
  module.SetRenderer(nullptr);
}

// Adds a moving object with a trail to the base fixture. Trail points are recorded by engine
// ticks, so tests advance frames before looking at points or building.
class TrailTest : public RenderListBuilderTest {
 protected:
  TrailRenderer* MakeTrail(float lifetime) {
    GameObject* go = CreateGameObject("blade");
    go->transform()->SetPosition({0, 0, 10});
    auto* t = go->AddComponent<TrailRenderer>();
    t->time = lifetime;
    return t;
  }
  // Moves the object before the tick, so the point recorded in that frame lies at the new position
  // and consecutive points do not coincide.
  void Step(TrailRenderer* t, int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
      t->transform()->Translate({0.1f, 0, 0});
      engine.Tick(dt);
    }
  }
};

TEST_F(TrailTest, DropsPointsOlderThanItsLifetime) {
  TrailRenderer* t = MakeTrail(0.5f);
  Step(t, 30, 0.1f);
  // Points recorded in the last 0.5 s survive: this frame's and the four before.
  EXPECT_GE(t->positionCount(), 5u);
  // Ages 0 to 0.4 s give five points. A sixth is exactly 0.5 s old, and rounding decides whether
  // it survives.
  EXPECT_LE(t->positionCount(), 6u);
  const double now = engine.time().time;
  for (const auto& p : t->points()) EXPECT_LE(now - p.time, 0.5 + 1e-6);
  // Points are stored oldest first, so the last one matches where the object is now.
  EXPECT_NEAR(t->GetPosition(t->positionCount() - 1).x, t->transform()->position().x, 1e-5f);

  t->time = 0.2f;  // a shorter lifetime takes effect at once
  Step(t, 1, 0.1f);
  // At most the ages 0, 0.1 and 0.2 s remain, the last again depending on rounding.
  EXPECT_LE(t->positionCount(), 3u);
  t->time = 0;
  Step(t, 1, 0.1f);
  EXPECT_EQ(t->positionCount(), 0u);
}

TEST_F(TrailTest, EmittingAndClear) {
  TrailRenderer* t = MakeTrail(1);
  Step(t, 5, 0.05f);
  EXPECT_EQ(t->positionCount(), 5u);
  t->emitting = false;
  // Eight steps of 0.05 s make 0.4 s, still within the lifetime of 1 s, so the five points stay.
  Step(t, 3, 0.05f);
  EXPECT_EQ(t->positionCount(), 5u);  // old points still age out, none added
  t->Clear();
  EXPECT_EQ(t->positionCount(), 0u);
  // Clearing does not switch emission back on, so moving the object still records nothing.
  Step(t, 30, 0.05f);
  EXPECT_EQ(t->positionCount(), 0u);
}

TEST_F(TrailTest, DrawsAStripThatNarrowsWithAge) {
  TrailRenderer* t = MakeTrail(1);
  t->startWidth = 0.5f;
  t->endWidth = 0;
  Step(t, 10, 0.05f);
  const RenderList& l = Build();
  EXPECT_EQ(l.stats.trails, 1u);
  // Head plus ten points: ten segments, two triangles each (one segment is
  // the head on top of the newest point, and is skipped).
  EXPECT_EQ(l.triangleCount(), 18u);
  for (const RenderVertex& v : l.vertices) EXPECT_TRUE(std::isfinite(v.position.x));
  // Moved without a tick, so no point is recorded and only the link from the newest point to the
  // object changes: 9 + 1 segments, 20 triangles.
  t->transform()->SetPosition({3, 0, 10});  // the live head moved on: its segment shows
  EXPECT_EQ(Build().triangleCount(), 20u);
  t->emitting = false;  // a stopped trail no longer reaches to its object
  EXPECT_EQ(Build().triangleCount(), 18u);
  // Turned on again so that the count below is lowered by the camera test and not by the stopped
  // emission.
  t->emitting = true;
  t->transform()->SetPosition({0, 0, -10});  // behind the camera: that segment is dropped
  EXPECT_EQ(Build().triangleCount(), 18u);
}

}  // namespace
}  // namespace Platform
