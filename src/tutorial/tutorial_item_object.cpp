/*
 * Switches one step's scene objects on or off and passes over empty references, so a step may lack
 * them.
 */
#include "tutorial/tutorial_item_object.h"

namespace Game::Scripts::Tutorial {

void TutorialItemObject::ActivateItem(bool activate) {
  if (objectParent) objectParent->SetActive(activate);
}

void TutorialItemObject::ActivateSecondaryItem(bool isActive) {
  for (auto& object : secondaryObject)
    if (object) object->SetActive(isActive);
}

}  // namespace Game::Scripts::Tutorial
