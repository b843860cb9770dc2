/*
 * Places an element by projecting a world point through the camera and letting the canvas convert
 * the screen position. Only the camera reference is kept between calls.
 */
#include "platform/ui/world_anchor.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Platform::UI {

namespace {
// After the camera brain (10000): the camera has moved for this frame.
const bool kAfterTheRig = (ExecutionOrder::Set<WorldAnchor>(10001), true);
constexpr float kOffCanvas = -100000.0f;
}  // namespace

Vector3 WorldAnchor::WorldPoint() const {
  const GameObject* go = target.get();
  return go ? go->transform()->position() + worldOffset : worldOffset;
}

void WorldAnchor::Place() {
  (void)kAfterTheRig;
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const Canvas* canvas = rect->canvas();
  // Repeated while the reference is empty, so a missing main camera is retried next call.
  if (!camera_) camera_ = Camera::main();
  const Camera* camera = camera_.get();
  rect->SetAnchors({0, 0}, {0, 0});
  if (!canvas || !camera) return;
  const Vector3 screen = camera->WorldToScreenPoint(WorldPoint());
  // Depth is tested first because x and y can look plausible behind the camera.
  if (screen.z <= 0) {
    rect->anchoredPosition = {kOffCanvas, kOffCanvas};
    return;
  }
  rect->anchoredPosition = canvas->FromScreen({screen.x, screen.y});
}

}  // namespace Platform::UI
