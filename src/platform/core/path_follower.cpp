/*
 * Advances a travelled distance by scaled frame time and turns it into a position by walking the
 * path's pieces. Length is summed afresh on each use, so points may change between frames.
 */
#include "platform/core/path_follower.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace Platform {

float PathFollower::Length() const {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::length(points[i] - points[i - 1]);
  return length;
}

Vector3 PathFollower::PointAt(float distance) const {
  if (points.empty()) return transform()->position();
  const float length = Length();
  if (length <= 0) return points.front();
  distance = loop ? std::fmod(std::max(distance, 0.0f), length) : std::clamp(distance, 0.0f, length);
  for (size_t i = 1; i < points.size(); ++i) {
    const float piece = glm::length(points[i] - points[i - 1]);
    // With pieces of 3 and 4, distance 5 leaves 2 after the first and lands halfway along the
    // second. Zero-length pieces are skipped to avoid dividing by zero.
    if (distance <= piece && piece > 0) return points[i - 1] + (points[i] - points[i - 1]) * (distance / piece);
    distance -= piece;
  }
  return points.back();
}

void PathFollower::Start() {
  if (!points.empty()) transform()->SetPosition(PointAt(travelled_));
}

void PathFollower::Update() {
  if (!playing_ || points.size() < 2) return;
  travelled_ += followSpeed * Time::deltaTime();
  const float length = Length();
  if (loop && length > 0) travelled_ = std::fmod(travelled_, length);
  transform()->SetPosition(PointAt(travelled_));
}

}  // namespace Platform
