#pragma once
// Marks the blade's visible mesh. Carries nothing and does nothing; scene
// code finds the blade by it.
#include "platform/core/component.h"

namespace Game::Scripts::Play {

class KnifeMesh : public Platform::Component {};

}  // namespace Game::Scripts::Play
