#pragma once
// Scene objects that belong to one of the two areas: shown while their area
// is shown, hidden in the other. ChangeSceneObject follows the switch at
// once; ChangeSceneDelayedObject follows the delayed notifications (the
// cutting line's own objects come back 2 s after the return, so the camera
// has blended home first).
//
// Owns: IsTop and the list of objects it shows and hides. Listens to:
// SceneChanger's OnGetTopScene / OnGetBottomScene (ChangeSceneObject) or
// OnDelayedTopScene / OnDelayedBottomScene (ChangeSceneDelayedObject), from
// its start until it is destroyed. Raises nothing.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace Game::Scripts::Play {

class ChangeSceneObject : public Platform::Component {
 public:
  bool IsTop = true;
  std::vector<Platform::Ref<Platform::GameObject>> ChangeActiveItems;

  virtual void OnGetTopScene() { SetItemsActive(IsTop); }
  virtual void OnGetBottomScene() { SetItemsActive(!IsTop); }

  void Start() override;
  void OnDestroy() override;

 protected:
  void SetItemsActive(bool active);
  virtual Platform::Event<>& TopNotification();
  virtual Platform::Event<>& BottomNotification();
};

class ChangeSceneDelayedObject : public ChangeSceneObject {
 protected:
  Platform::Event<>& TopNotification() override;
  Platform::Event<>& BottomNotification() override;
};

}  // namespace Game::Scripts::Play
