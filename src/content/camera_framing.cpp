#include "content/camera_framing.h"

#include <algorithm>
#include <cmath>

#include "content/cutting_line.h"
#include "merge/incremental_event_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera.h"

namespace Content {

namespace {

using Game::Scripts::Play::IncrementalEventController;

constexpr float kDegToRad = 3.14159265f / 180.0f;
// Room above the knife's peak mark; below, the collector's lip and the
// chute's mouth: coins that sink further have been paid and are gone.
constexpr float kTopMargin = 0.07f;
constexpr float kTrayBottom = -0.40f;
// The chute beside the first column, and the far side of the last one.
constexpr float kChuteOuterX = 0.34f;
constexpr float kSideMargin = 0.06f;

float ScreenAspect() {
  return static_cast<float>(Platform::Screen::width()) / static_cast<float>(std::max(Platform::Screen::height(), 1));
}

}  // namespace

Platform::Vector3 FramingPosition(int columns, float fieldOfViewDegrees, float aspect, FramingArea area) {
  columns = std::clamp(columns, kGridStartStep, kGridStartStep + kPlatformExpansions);
  const float rows = static_cast<float>(columns);
  const float top = kKnifePeakHeight + kGridYInterval * (rows - kGridStartStep) + kTopMargin;
  const float bottom = kTrayBottom;
  const float gridCentreX = kGridOrigin.x + kGridXInterval * (rows - 1) * 0.5f;
  const float farX = kGridOrigin.x + kGridXInterval * (rows - 0.5f) - kSideMargin;
  const float halfWidth = std::max(kChuteOuterX - gridCentreX, gridCentreX - farX);

  const float tanHalf = std::tan(fieldOfViewDegrees * 0.5f * kDegToRad);
  const float share = std::max(area.bottom - area.top, 0.05f);
  // Distance per unit of visible height (both ways) at the grid's plane.
  const float byHeight = (top - bottom) / share / (2 * tanHalf);
  const float byWidth = halfWidth / (tanHalf * std::max(aspect, 0.05f));
  const float depth = std::max(byHeight, byWidth);
  // The play area's centre sits (0.5 - middle) of the screen above its centre.
  const float middle = (area.top + area.bottom) * 0.5f;
  const float screenHalf = depth * tanHalf;
  const float y = (top + bottom) * 0.5f - (0.5f - middle) * 2 * screenHalf;
  return {gridCentreX, y, kGridOrigin.z + depth};
}

void CameraFraming::Start() {
  Frame();
  if (columns > 0) return;
  IncrementalEventController::OnExpandPlatform.Subscribe(
      [this] {
        ++_expansions;
        Frame();
      },
      this);
}

void CameraFraming::LateUpdate() {
  if (ScreenAspect() != _framedAspect) Frame();
}

void CameraFraming::OnDestroy() { IncrementalEventController::OnExpandPlatform.UnsubscribeAll(this); }

void CameraFraming::Frame() {
  // A virtual camera of the rig, or a plain camera when the line has no rig.
  float fieldOfView = 0;
  if (const auto* view = GetComponent<Platform::VirtualCamera>())
    fieldOfView = view->fieldOfView;
  else if (const auto* camera = GetComponent<Platform::Camera>())
    fieldOfView = camera->fieldOfView;
  else
    return;
  _framedAspect = ScreenAspect();
  // A view that follows a body is placed through the body, so its follow
  // offset stays a tuning on top of the framing.
  const auto* view = GetComponent<Platform::VirtualCamera>();
  Platform::Transform* placed = view && view->follow ? view->follow->transform() : transform();
  placed->SetPosition(
      FramingPosition(columns > 0 ? columns : kGridStartStep + _expansions, fieldOfView, _framedAspect, area));
}

}  // namespace Content
