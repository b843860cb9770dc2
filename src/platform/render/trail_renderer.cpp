/*
 * Keeps a time-ordered list of world positions: a step drops expired points from the front, then
 * may append the current one at the back. Expiry comes before the emitting check, so a stopped
 * trail still shrinks away.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace Platform {

void TrailRenderer::Awake() { points_.reserve(maxPoints); }

void TrailRenderer::LateUpdate() { Step(Time::timeAsDouble()); }

void TrailRenderer::DropExpired(double now) {
  const double oldest = now - static_cast<double>(std::max(time, 0.0f));
  auto firstAlive = std::find_if(points_.begin(), points_.end(), [oldest](const Point& p) { return p.time >= oldest; });
  // A lifetime of 0 keeps nothing, not even this frame's point.
  if (time <= 0) firstAlive = points_.end();
  points_.erase(points_.begin(), firstAlive);
}

void TrailRenderer::Step(double now) {
  DropExpired(now);
  if (!emitting || time <= 0 || maxPoints == 0) return;
  const Vector3 here = transform()->position();
  if (!points_.empty()) {
    const Vector3 d = here - points_.back().position;
    // The comparison is strict, so with a distance of 0 even a still object records a point each
    // step.
    if (glm::dot(d, d) < minVertexDistance * minVertexDistance) return;
  }
  if (points_.size() >= maxPoints) points_.erase(points_.begin());
  points_.push_back({here, now});
}

}  // namespace Platform
