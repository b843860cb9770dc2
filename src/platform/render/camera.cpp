/*
 * Finds the main camera and converts points between world, view, viewport and screen space in
 * perspective. A world point is moved and turned into view space, where z is the depth ahead, then
 * divided by that depth into a viewport running from 0 to 1, which the pixel size scales to the
 * screen. The way back builds a view direction of depth 1 and stretches it to the wanted depth.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"

namespace Platform {

namespace {
constexpr float kMinDepth = 1e-6f;

// The first match in scene order, then object order, wins.
Camera* FirstCamera(bool taggedOnly) {
  if (!Engine::HasCurrent()) return nullptr;
  for (const auto& scene : Engine::Current().scenes())
    for (const auto& go : scene->objects()) {
      if (!go->IsAlive() || !go->activeInHierarchy()) continue;
      if (taggedOnly && !go->CompareTag("MainCamera")) continue;
      Camera* cam = go->GetComponent<Camera>();
      if (cam && cam->enabled()) return cam;
    }
  return nullptr;
}
}  // namespace

Camera* Camera::main() {
  // A tagged camera is preferred even when an untagged one comes earlier.
  if (Camera* tagged = FirstCamera(true)) return tagged;
  return FirstCamera(false);
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
// A field of view of 0 or 180 degrees would divide by zero or infinity.
float Camera::TanHalfFov() const { return std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f); }

float Camera::PixelsPerUnitAt(float depth) const {
  // At 90 degrees, 1000 pixels high and depth 5 this is 1000 / (2 * 5 * 1) = 100.
  return static_cast<float>(pixelHeight()) / (2.0f * std::fmax(depth, kMinDepth) * TanHalfFov());
}

Matrix4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  const Matrix4 rot = glm::mat4_cast(glm::conjugate(t->rotation()));
  // glm::translate multiplies on the right, so a point is shifted by -position first and turned
  // after.
  return glm::translate(rot, -t->position());
}

Vector3 Camera::WorldToViewSpace(const Vector3& world) const {
  const Transform* t = transform();
  return glm::conjugate(t->rotation()) * (world - t->position());
}

Vector2 Camera::ViewToViewport(const Vector3& v) const {
  // Only depths near zero are replaced; a point behind the camera keeps its negative z and lands
  // mirrored, which callers can tell from the z returned with it.
  const float z = std::fabs(v.z) < kMinDepth ? kMinDepth : v.z;
  const float tanHalf = TanHalfFov();
  const float ndcX = v.x / (z * tanHalf * aspect());
  const float ndcY = v.y / (z * tanHalf);
  return {(ndcX + 1) * 0.5f, (ndcY + 1) * 0.5f};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewSpace(world);
  const Vector2 vp = ViewToViewport(v);
  return {vp.x, vp.y, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 vp = WorldToViewportPoint(world);
  return {vp.x * static_cast<float>(pixelWidth()), vp.y * static_cast<float>(pixelHeight()), vp.z};
}

Vector3 Camera::ViewportToViewDirection(const Vector3& viewport) const {
  const float tanHalf = TanHalfFov();
  return {(viewport.x * 2 - 1) * tanHalf * aspect(), (viewport.y * 2 - 1) * tanHalf, 1.0f};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Transform* t = transform();
  // The direction has z = 1, so viewport.z is depth along the camera's forward axis, not distance
  // from the camera.
  return t->position() + t->rotation() * (ViewportToViewDirection(viewport) * viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint({screen.x / static_cast<float>(pixelWidth()),
                               screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Transform* t = transform();
  const Vector3 dir = t->rotation() * ViewportToViewDirection(viewport);
  // The start uses dir before it is normalised: its depth is still 1, so the ray begins on the
  // near plane even towards the corners.
  return Ray{t->position() + dir * nearClipPlane, glm::normalize(dir)};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay({screen.x / static_cast<float>(pixelWidth()),
                             screen.y / static_cast<float>(pixelHeight()), 0});
}

}  // namespace Platform
