#pragma once
// A motion trail behind its object: every LateUpdate while emitting it
// records the object's world position (when it has moved at least
// minVertexDistance from the last recorded point) and drops points older
// than `time` seconds of scaled time. The render list draws it as a strip
// from the object (start width and colour) to the oldest point (end width
// and colour), always facing the camera. The point store is reserved once,
// so a trail allocates nothing while it runs; past maxPoints the oldest
// points go first.
#include <cstddef>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace Platform {

class TrailRenderer : public Component {
 public:
  struct Point {
    Vector3 position;
    double time;  // scaled time it was recorded
  };

  float time = 0.5f;  // lifetime of a point, seconds
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  bool emitting = true;
  float minVertexDistance = 0.0f;
  size_t maxPoints = 256;
  Material material{Color::White(), Color::Black(), Material::kTransparentQueue, true, 0};

  void Awake() override;
  void LateUpdate() override;

  void Clear() { points_.clear(); }
  // Recorded points, oldest first; the live head (the object itself) is not
  // among them.
  size_t positionCount() const { return points_.size(); }
  Vector3 GetPosition(size_t i) const { return points_.at(i).position; }
  const std::vector<Point>& points() const { return points_; }

  // Records the current position at `now` and drops points older than the
  // lifetime; LateUpdate calls it with the scaled clock.
  void Step(double now);

 private:
  void DropExpired(double now);
  std::vector<Point> points_;
};

}  // namespace Platform
