#pragma once
// Turns the loaded scenes, seen from one camera, into a RenderList: the
// mesh renderers as flat-shaded triangles (one directional light plus
// ambient, per face; alpha from the material), trails as camera-facing
// strips, a soft translucent halo behind every emissive object, and the
// world labels submitted for this frame. Back faces of closed meshes are
// culled unless the material is double-sided; triangles crossing the near
// plane are clipped to it (trail segments reaching behind it are dropped);
// objects wholly outside the view are skipped.
// Sorting is by render queue, then far to near by triangle centre.
//
// Owns its scratch storage and reuses it, so that once a scene's size is
// reached a frame allocates nothing. Labels are queued with SubmitText
// (the UI's world labels do this each frame) and consumed by the next Build.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/render_list.h"

namespace Platform {

class Camera;
class MeshRenderer;
class TrailRenderer;

struct RenderLighting {
  Vector3 direction = glm::normalize(Vector3(-0.35f, -1.0f, 0.55f));  // where the light travels
  Color color{0.75f, 0.73f, 0.70f, 1};
  Color ambient{0.42f, 0.44f, 0.48f, 1};
};

class RenderListBuilder {
 public:
  RenderLighting lighting;

  // Queues a world label for the next Build. `size` is its height in world units.
  void SubmitText(const Vector3& worldPosition, std::string_view text, const Color& color, float size);

  // Builds from Camera::main(); an empty list (default clear colour) without one.
  void Build(RenderList& out);
  void Build(const Camera& camera, RenderList& out);

 private:
  struct Triangle {
    RenderVertex v[3];
  };
  struct SortKey {
    int queue;
    float depth;
    uint32_t index;
  };
  struct PendingText {
    Vector3 position;
    Color color;
    float size;
    std::string text;
  };
  struct ViewSetup;

  void AddRenderer(const ViewSetup& view, const MeshRenderer& r, RenderList& out);
  void AddGlow(const ViewSetup& view, const Vector3& centre, float radius, const Material& m, RenderList& out);
  void AddTrail(const ViewSetup& view, const TrailRenderer& t, RenderList& out);
  void AddTexts(const ViewSetup& view, RenderList& out);
  void EmitViewTriangle(const ViewSetup& view, const Vector3* p, const Color& c, int queue, float depth,
                        RenderList& out);
  void Push(int queue, float depth, const Triangle& t);
  void Flush(RenderList& out);

  std::vector<MeshRenderer*> renderers_;
  std::vector<TrailRenderer*> trails_;
  std::vector<Vector3> viewVertices_;
  std::vector<Triangle> triangles_;
  std::vector<SortKey> keys_;
  struct TrailSample {
    Vector2 screen;
    float depth;
    float halfWidth;
    Color color;
  };
  std::vector<TrailSample> trailSamples_;
  std::vector<PendingText> pendingTexts_;
  size_t pendingCount_ = 0;
};

}  // namespace Platform
