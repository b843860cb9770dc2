#pragma once
// Detects the player's first touch of a level (a touch that does not belong
// to the interface) and the taps on shop customers.
//
// Owns: whether the current level has seen its first touch.
// Listens to: the level-load channel (OnLevelLoad, bound in the scene).
// Raises: onFirstTouch.
#include "framework/events/base_event.h"
#include "framework/singleton.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace TovmarGame::Managers {

class InputManager : public Singleton<InputManager> {
 public:
  EventBroadcastSystem::Events::GameEvent* onFirstTouch = nullptr;
  int buttonLayerMask = 0;
  bool didFirstTouch = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnLevelLoad() { didFirstTouch = false; }

 private:
  void CheckFirstTouch();
  Platform::Ref<Platform::Camera> _camera;
};

}  // namespace TovmarGame::Managers
