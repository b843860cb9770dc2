/*
 * Turns joystick input into movement, facing and animation values. Update or FixedUpdate,
 * depending on the movement type, calls Step, which reads the input and the ground once and passes
 * them on. Moving and turning need both input and ground, while the animation values are updated
 * on every step.
 */
#include "idle/movement/third_person_movement.h"

#include <algorithm>
#include <cmath>

#include "levels/game_settings.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "services/input_manager.h"

namespace TovmarGame::IdleSystem {

namespace {

constexpr float kTinyInput = 0.00001f;
constexpr float kSameRotation = 0.999999f;
constexpr float kAnimationDamping = 0.1f;  // seconds

// A vector no longer than kTinyInput gives zero, which avoids dividing by a length of nearly
// nothing.
Platform::Vector3 Normalised(const Platform::Vector3& v) {
  const float length = glm::length(v);
  return length <= kTinyInput ? Platform::Vector3(0) : v / length;
}

// The angle is measured from +z towards +x: a push along +z gives 0 degrees, one along +x gives
// 90.
Platform::Quaternion LookAlong(const Platform::Vector3& direction) {
  // Yaw only: the walking character stays upright.
  const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
  return Platform::EulerToQuaternion({0, yaw, 0});
}

// Two quaternions of opposite sign are the same rotation, hence the absolute dot product. With 90
// degrees to go and 12 allowed, the result lies 12 / 90 of the way along.
Platform::Quaternion RotateTowards(const Platform::Quaternion& from, const Platform::Quaternion& to, float maxDegrees) {
  const float dot = std::min(1.0f, std::fabs(glm::dot(from, to)));
  // Rotations less than about 0.16 degrees apart count as equal, so the turn ends exactly on the
  // target.
  if (dot > kSameRotation) return to;
  const float angle = glm::degrees(2.0f * std::acos(dot));
  if (angle <= maxDegrees) return to;
  return glm::slerp(from, to, maxDegrees / angle);
}

// Closes a share of the gap that grows with the step: 0.02 s closes a fifth of it, and 0.1 s or
// more closes it all without overshooting.
float Damp(float current, float target, float dt) {
  return current + (target - current) * std::clamp(dt / kAnimationDamping, 0.0f, 1.0f);
}

}  // namespace

void ThirdPersonMovement::Start() {
  // The game settings, when there are any, replace the speeds set on the component.
  if (const auto* settings = Settings::GameSettings::Current()) {
    forwardSpeed = settings->thirdPersonForwardSpeed;
    maxDegreeDelta = settings->thirdPersonMaxDegreeDelta;
  }
  _body = GetComponent<Platform::Rigidbody>();
  Managers::InputManager::Instance()->SetJoystickActive(true);
}

Platform::Vector3 ThirdPersonMovement::ReadInput() {
  const auto& joystick = Managers::InputManager::Instance()->joystick;
  if (!joystick) return {0, 0, 0};
  return {joystick->Horizontal(), 0, joystick->Vertical()};
}

// The ray starts at the transform's own position, so distanceToGround must cover the height of
// that point above the feet. Trigger volumes do not count as ground.
bool ThirdPersonMovement::IsGrounded() const {
  Platform::RaycastHit hit;
  return Platform::Physics::Raycast(transform()->position(), -Platform::kUp, distanceToGround, groundLayerMask, hit,
                                    Platform::QueryTriggerInteraction::Ignore);
}

void ThirdPersonMovement::Update() {
  // The type test here and its opposite in FixedUpdate let just one of the two callbacks step the
  // character, each with its own time step.
  if (movementType == MovementType::Translate) Step(Platform::Time::deltaTime());
}

void ThirdPersonMovement::FixedUpdate() {
  if (movementType == MovementType::PhysicsBody) Step(Platform::Time::fixedDeltaTime());
}

void ThirdPersonMovement::Step(float dt) {
  const Platform::Vector3 input = ReadInput();
  const bool grounded = IsGrounded();
  const Platform::Vector3 direction = Normalised(input);
  // An input above zero but within kTinyInput passes this test, yet moves nothing: its direction
  // is zero and Turn returns early.
  if (glm::length(input) > 0 && grounded) {
    Move(direction, dt);
    Turn(input, dt);
  }
  // Runs without input or ground too, so the animator values fade to 0 instead of sticking at the
  // last walk.
  Animate(direction, grounded, dt);
}

void ThirdPersonMovement::Move(const Platform::Vector3& direction, float dt) {
  const Platform::Vector3 step = direction * forwardSpeed * dt;
  // Without a body, the PhysicsBody type falls back to moving the transform; Turn does the same.
  if (movementType == MovementType::PhysicsBody && _body) {
    _body->MovePosition(_body->position() + step);
    return;
  }
  transform()->Translate(step);
}

void ThirdPersonMovement::Turn(const Platform::Vector3& input, float dt) {
  if (glm::length(input) <= kTinyInput) return;
  const Platform::Quaternion next = RotateTowards(transform()->rotation(), LookAlong(input), maxDegreeDelta * dt);
  if (movementType == MovementType::PhysicsBody && _body) {
    // Bodies here have no spin of their own to zero: the turn goes through the body.
    _body->MoveRotation(next);
    return;
  }
  transform()->SetRotation(next);
}

// Splits the walking direction by the current facing: walking straight ahead aims for Z 1 and X 0,
// while a push at right angles aims for Z 0 and X 1 or -1 until the turn catches up.
void ThirdPersonMovement::Animate(const Platform::Vector3& direction, bool grounded, float dt) {
  const float z = grounded ? glm::dot(direction, transform()->forward()) : 0.0f;
  const float x = grounded ? glm::dot(direction, transform()->right()) : 0.0f;
  _velocityZ = Damp(_velocityZ, z, dt);
  _velocityX = Damp(_velocityX, x, dt);
  if (!animator) return;
  animator->SetFloat("VelocityZ", _velocityZ);
  animator->SetFloat("VelocityX", _velocityX);
}

}  // namespace TovmarGame::IdleSystem
