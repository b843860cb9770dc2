#pragma once
// What the scene shows for one tutorial step: its main object while the
// step is current, extra highlights some steps reveal later, and a hint
// that the counter step hides once any dollars are in.
//
// Owns: references only; the objects belong to the scene.
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace Game::Scripts::Tutorial {

class TutorialItemObject {
 public:
  Platform::Ref<Platform::GameObject> objectParent;  // may be empty
  std::vector<Platform::Ref<Platform::GameObject>> secondaryObject;
  Platform::Ref<Platform::GameObject> delayedObject;

  void ActivateItem(bool activate);
  void ActivateSecondaryItem(bool isActive);
};

}  // namespace Game::Scripts::Tutorial
