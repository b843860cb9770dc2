#pragma once
// Marks the character of a level: the level finds the first one among its
// children when it starts (Level::player), and a following camera anchor
// of the idle module follows it when it has no target of its own.
//
// Owns, listens to and raises nothing.
#include "platform/core/component.h"

namespace TovmarGame::Managers {

class Player : public Platform::Component {};

}  // namespace TovmarGame::Managers
