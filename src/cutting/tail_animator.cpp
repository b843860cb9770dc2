/*
 * Computes the sway from the clock each late update and applies it to a stored rest rotation, not
 * to the current one, so the swings do not accumulate.
 */
#include "cutting/tail_animator.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace Game::Scripts::Play {

void TailAnimator::LateUpdate() {
  if (!_hasRest) {
    _rest = transform()->localRotation();
    _hasRest = true;
  }
  if (TailAnimatorAmount <= 0) {
    transform()->SetLocalRotation(_rest);
    return;
  }
  constexpr float kTwoPi = 6.2831853f;
  // With 12 degrees, an amount of 0.5 and a frequency of 3, the angle runs between -6 and 6
  // degrees, three full swings a second.
  const float angle = swingDegrees * TailAnimatorAmount * std::sin(Platform::Time::time() * frequency * kTwoPi);
  transform()->SetLocalRotation(_rest * Platform::EulerToQuaternion({0, 0, angle}));
}

}  // namespace Game::Scripts::Play
