/*
 * Drives a model either by setting its angle each frame or through tweens that Start and Update
 * launch. Travelling is a chain in which each finished leg picks the next waypoint and starts
 * another tween. Update compares the model and type with the last ones applied, and restarts the
 * tweens when either differs.
 */
#include "idle/obstacles/obstacle.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/core/tween_manager.h"

namespace TovmarGame::IdleSystem {

namespace {
constexpr float kSamePoint = 0.0000000001f;  // squared distance
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

void Obstacle::Start() {
  ApplyType();
  _currentModel = model;
  _currentType = type;
}

void Obstacle::ApplyType() {
  if (type == Type::Moving || type == Type::Both) Travel();
  if (type == Type::Rotating || type == Type::Both) Spin();
}

void Obstacle::Update() {
  if (type == Type::Oscillation && model) {
    // Maps the sine from -1..1 to 0..1. With speed 1 and angles -30 and 30, time 0 gives 0 degrees
    // and time 0.25 gives 30. The clock is shared, so obstacles of equal speed swing in step.
    const float t = (std::sin(Platform::Time::time() * speed * kTwoPi) + 1.0f) / 2.0f;
    // A swing about z; the other two angles stay level.
    const float angle = oscillation.firstAngle + (oscillation.lastAngle - oscillation.firstAngle) * t;
    model->transform()->SetEulerAngles({0, 0, angle});
  }
  if (model == _currentModel && type == _currentType) return;
  // The old model must be stopped through the remembered reference, or it would keep moving after
  // the swap.
  if (_currentModel) Platform::Tweens::Kill(_currentModel->transform());
  StopModel();
  ApplyType();
  _currentModel = model;
  _currentType = type;
}

void Obstacle::OnDestroy() { StopModel(); }

void Obstacle::StopModel() {
  if (model) Platform::Tweens::Kill(model->transform());
}

// The first leg heads for the local origin, the initial target; a restart resumes towards the
// current one.
void Obstacle::Travel() {
  if (!model) return;
  Platform::Ref<Obstacle> self = this;
  Platform::Tweens::LocalMove(model->transform(), _currentTargetPosition, speed)
      .SetEase(easeType)
      .OnComplete([self] {
        if (self) self->Arrived();
      });
}

void Obstacle::Arrived() {
  const auto& points = moving.waypoints;
  if (points.empty()) {
    Travel();
    return;
  }
  size_t next = 0;  // after the last, or when none matched: the first
  for (size_t i = 0; i < points.size(); ++i) {
    const Platform::Vector3 d = points[i] - _currentTargetPosition;
    if (glm::dot(d, d) < kSamePoint) {
      // With three waypoints, arriving at index 2 gives (2 + 1) % 3 = 0, which closes the loop.
      next = (i + 1) % points.size();
      break;
    }
  }
  _currentTargetPosition = points[next];
  Travel();
}

void Obstacle::Spin() {
  if (!model) return;
  Platform::Vector3 euler{0, 0, 0};
  // The enum value is the vector index, so Y (1) gives {0, 180, 0}.
  euler[static_cast<int>(rotating.angles)] = 180;
  Platform::Tweens::LocalRotate(model->transform(), euler, speed).SetEase(easeType).SetLoops(-1);
}

}  // namespace TovmarGame::IdleSystem
