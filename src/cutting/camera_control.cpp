/*
 * Steers the view by writing priorities alone. Start subscribes and then raises the first camera
 * itself; each expansion raises one more, and earlier ones keep their number.
 */
#include "cutting/camera_control.h"

#include "merge/incremental_event_controller.h"
#include "shop/scene_changer.h"

namespace Game::Scripts::Play {

void CameraControl::Start() {
  IncrementalEventController::OnExpandPlatform.Subscribe([this] { IncreaseCamera(); }, this);
  SceneChanger::OnGetBottomScene.Subscribe([this] { OnChangeBottomScene(); }, this);
  SceneChanger::OnGetTopScene.Subscribe([this] { OnChangeTopScene(); }, this);
  IncreaseCamera();
}

void CameraControl::OnDestroy() {
  IncrementalEventController::OnExpandPlatform.UnsubscribeAll(this);
  SceneChanger::OnGetBottomScene.UnsubscribeAll(this);
  SceneChanger::OnGetTopScene.UnsubscribeAll(this);
}

void CameraControl::IncreaseCamera() {
  // The step counts from 0: the call in Start gives camera 0 priority 25, the first expansion
  // gives camera 1 priority 26. An empty slot still uses up its step, so later cameras keep their
  // numbers.
  if (_step >= static_cast<int>(cameraList.size())) return;
  if (Platform::VirtualCamera* camera = cameraList[_step].get()) camera->priority = _step + _priority;
  ++_step;
}

void CameraControl::OnChangeBottomScene() {
  if (Platform::VirtualCamera* camera = bottomCamera.get()) camera->priority = BottomShownPriority;
}

void CameraControl::OnChangeTopScene() {
  if (Platform::VirtualCamera* camera = bottomCamera.get()) camera->priority = BottomHiddenPriority;
}

}  // namespace Game::Scripts::Play
