#pragma once
// A perspective camera on a game object. Convention (left-handed view, as
// in the big engines): the camera looks along its transform's +z
// (forward), +y is up on screen and +x is to the right. Screen points are
// pixels of the Screen surface with the origin at the bottom left; their z
// is the distance along the view direction (view-space depth), not the
// distance to the eye. Viewport points are the same in 0..1 units.
// A point behind the camera projects with z <= 0 and meaningless x, y.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/ray.h"  // the Ray that casts take

namespace Platform {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees; used within 0.01..179
  float nearClipPlane = 0.3f;  // drawing clips at no less than kMinNearPlane
  static constexpr float kMinNearPlane = 1e-4f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

  // The first active camera tagged "MainCamera", else the first active camera.
  static Camera* main();

  float aspect() const;  // Screen width / height
  int pixelWidth() const;
  int pixelHeight() const;
  // Pixels per world unit for something at view depth z.
  float PixelsPerUnitAt(float depth) const;

  Vector3 WorldToViewSpace(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  // From the near plane through the pixel.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  // World to view space: rotation and position only; the camera's scale
  // never distorts the view.
  Matrix4 worldToCameraMatrix() const;
  // View space to viewport units (x, y in 0..1) for a positive depth.
  Vector2 ViewToViewport(const Vector3& view) const;
  float TanHalfFov() const;

 private:
  Vector3 ViewportToViewDirection(const Vector3& viewport) const;  // z = 1
};

}  // namespace Platform
