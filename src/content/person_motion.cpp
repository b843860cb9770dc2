/*
 * Animates a figure from one looping phase. Each frame the triggers choose between walking and
 * idling, the phase advances at that state's rate, and its sine is turned into limb angles and a
 * torso placement. Both states write the same parts, so no pose is left over after a switch.
 */
#include "content/person_motion.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/animator.h"

namespace Content {

namespace {

constexpr float kStepsPerSecond = 1.8f;
constexpr float kLegSwingDegrees = 28.0f;
constexpr float kArmSwingDegrees = 22.0f;
constexpr float kWalkBob = 0.012f;
constexpr float kIdleBreathsPerSecond = 0.35f;
constexpr float kIdleSwayDegrees = 2.5f;
constexpr float kTwoPi = 6.2831853f;

void Swing(Platform::GameObject* part, float degrees) {
  if (part) part->transform()->SetLocalEulerAngles({degrees, 0, 0});
}

}  // namespace

void PersonMotion::Update() {
  auto* animator = GetComponent<Platform::Animator>();
  float speed = 1;
  // Without an animator the speed stays 1 and the walking state cannot change.
  if (animator) {
    // With both triggers pending, Idle wins because it is read second.
    if (animator->ConsumeTrigger("Walk")) _walking = true;
    if (animator->ConsumeTrigger("Idle")) _walking = false;
    speed = animator->speed;
  }
  const float rate = _walking ? kStepsPerSecond : kIdleBreathsPerSecond;
  // The phase counts whole cycles: walking at speed 1, a 0.1 s frame adds 0.18. Wrapping at 1
  // keeps it small without a jump, since the sine repeats there.
  _phase = std::fmod(_phase + Platform::Time::deltaTime() * rate * speed, 1.0f);
  const float wave = std::sin(_phase * kTwoPi);
  Platform::GameObject* torso = body.get();
  if (_walking) {
    Swing(leftLeg.get(), wave * kLegSwingDegrees);
    Swing(rightLeg.get(), -wave * kLegSwingDegrees);
    Swing(leftArm.get(), -wave * kArmSwingDegrees);
    Swing(rightArm.get(), wave * kArmSwingDegrees);
    if (torso) {
      // The absolute value gives two rises per cycle, one for each leg's swing: phases 0.25 and
      // 0.75 both lift the torso by 0.012.
      torso->transform()->SetLocalPosition({0, std::fabs(wave) * kWalkBob, 0});
      torso->transform()->SetLocalEulerAngles({0, 0, 0});
    }
    return;
  }
  Swing(leftLeg.get(), 0);
  Swing(rightLeg.get(), 0);
  Swing(leftArm.get(), wave * 3.0f);
  Swing(rightArm.get(), -wave * 3.0f);
  if (torso) {
    torso->transform()->SetLocalPosition({0, 0, 0});
    torso->transform()->SetLocalEulerAngles({0, 0, wave * kIdleSwayDegrees});
  }
}

}  // namespace Content
