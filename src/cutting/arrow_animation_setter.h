#pragma once
// Marks an arrow of the scene whose animation is set in the scene itself
// (the tutorial's pointers bob on their own); it has no behaviour.
#include "platform/core/component.h"

namespace Game::Scripts::Play {

class ArrowAnimationSetter : public Platform::Component {};

}  // namespace Game::Scripts::Play
