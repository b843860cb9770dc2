#pragma once
// Follows a sideways swipe: each delta moves the object's local x by the
// delta times the settings' sensibility, kept inside the settings' clamp;
// deltas no wider than the dead zone are ignored, and an object marked
// ignoreTranslate never moves. The scene's input events may call it; the
// game's code does not.
//
// Owns: nothing. Moves: its own transform. Reads: GameSettings.
#include "platform/core/component.h"

namespace Game::Scripts::Play {

class RelativeFollower : public Platform::Component {
 public:
  bool ignoreTranslate = false;

  void TranslatePosition(float x, float y);
};

}  // namespace Game::Scripts::Play
