#pragma once
// An item's hop onto a pile or into a construction site: one arc of
// `power` units above the straight line, landing on `end` (world) after
// `duration` scaled seconds. The tween belongs to the item's object, so a
// destroyed item stops jumping.
#include "platform/core/math.h"
#include "platform/core/tween.h"

namespace Platform {
class Transform;
}

namespace TovmarGame::IdleSystem {

Platform::Tween JumpTo(Platform::Transform* transform, const Platform::Vector3& end, float power, float duration);

}  // namespace TovmarGame::IdleSystem
