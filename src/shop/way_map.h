#pragma once
// One place of the shop's queue: where a customer waits there, the facing
// it turns to when it leaves from there, and where it then walks out to.
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace Game::Scripts::Play {

struct WayMap {
  Platform::Ref<Platform::GameObject> waitingPoint;
  Platform::Ref<Platform::GameObject> initiationRotate;  // its orientation is used
  Platform::Ref<Platform::GameObject> exitPoint;
};

}  // namespace Game::Scripts::Play
