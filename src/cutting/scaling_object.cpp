/*
 * Starts one endless tween whose yoyo loops run between the scale found at start and 1.2 times it.
 */
#include "cutting/scaling_object.h"

#include "platform/core/transform.h"
#include "platform/core/tween_manager.h"

namespace Game::Scripts::Play {

void ScalingObject::Start() {
  Platform::Tweens::Scale(transform(), transform()->localScale() * PulseScale, PulseSeconds)
      .SetEase(Platform::Ease::Linear)
      .SetLoops(-1, Platform::LoopType::Yoyo);
}

}  // namespace Game::Scripts::Play
