#pragma once
// The loading screen: asks the scene loader for the game scene when it
// starts and eases its fill image to every reported progress.
//
// Owns: nothing. Listens to: the load's progress callback. Raises: nothing.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

namespace TovmarGame::UI {

class Splash : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Image> progressImage;
  int sceneToLoad = 1;

  void Start() override;
};

}  // namespace TovmarGame::UI
