#pragma once
// A character walked by the on-screen joystick: it moves at
// `forwardSpeed` in the joystick's direction (the push sets the direction
// only, never the speed) while it stands on ground, and turns towards that
// direction at up to `maxDegreeDelta` degrees a second. Moved every frame
// (`Translate`) or through its physics body on every physics step.
//
// Owns: the damped animation values. Reads: the joystick of the input
// manager, the game settings' speeds. Writes: the animator's "VelocityZ"
// and "VelocityX".
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"

namespace TovmarGame::IdleSystem {

class ThirdPersonMovement : public Platform::Component {
 public:
  enum class MovementType { PhysicsBody = 0, Translate = 1 };

  float forwardSpeed = 5;
  float maxDegreeDelta = 720;  // degrees per second
  float distanceToGround = 1.1f;
  int groundLayerMask = ~0;
  MovementType movementType = MovementType::Translate;
  Platform::Ref<Platform::Animator> animator;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  bool IsGrounded() const;
  // The joystick as a world direction: (horizontal, 0, vertical).
  static Platform::Vector3 ReadInput();

 private:
  void Step(float dt);
  void Move(const Platform::Vector3& direction, float dt);
  void Turn(const Platform::Vector3& input, float dt);
  void Animate(const Platform::Vector3& direction, bool grounded, float dt);

  Platform::Ref<Platform::Rigidbody> _body;
  float _velocityZ = 0;
  float _velocityX = 0;
};

}  // namespace TovmarGame::IdleSystem
