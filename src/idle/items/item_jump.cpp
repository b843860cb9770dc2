/*
 * Moves an item by one tween that runs from 0 to 1, adding a parabola to the height of a straight
 * line fixed when the call is made.
 */
#include "idle/items/item_jump.h"

#include "platform/core/game_object.h"
#include "platform/core/tween_manager.h"

namespace TovmarGame::IdleSystem {

Platform::Tween JumpTo(Platform::Transform* transform, const Platform::Vector3& end, float power, float duration) {
  if (!transform) return {};
  const Platform::Vector3 start = transform->position();
  // The tween drives the arc's progress; the setter places the item on it.
  auto progress = std::make_shared<float>(0.0f);
  return Platform::Tweens::To(
      transform->gameObject(), [progress] { return *progress; },
      [progress, transform, start, end, power](float t) {
        *progress = t;
        const Platform::Vector3 line = start + (end - start) * t;
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway: with power 2 the item is 1.5 units
        // up at t = 0.25 and 2 at t = 0.5.
        transform->SetPosition(line + Platform::Vector3(0, power * 4.0f * t * (1.0f - t), 0));
      },
      1.0f, duration);
}

}  // namespace TovmarGame::IdleSystem
