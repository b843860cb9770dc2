#include "cutting/camera_control.h"

#include "shop/scene_changer.h"

namespace Game::Scripts::Play {

void CameraControl::Start() {
  SceneChanger::OnGetBottomScene.Subscribe([this] { OnChangeBottomScene(); }, this);
  SceneChanger::OnGetTopScene.Subscribe([this] { OnChangeTopScene(); }, this);
}

void CameraControl::OnDestroy() {
  SceneChanger::OnGetBottomScene.UnsubscribeAll(this);
  SceneChanger::OnGetTopScene.UnsubscribeAll(this);
}

void CameraControl::OnChangeBottomScene() {
  if (Platform::VirtualCamera* camera = bottomCamera.get()) camera->priority = BottomShownPriority;
}

void CameraControl::OnChangeTopScene() {
  if (Platform::VirtualCamera* camera = bottomCamera.get()) camera->priority = BottomHiddenPriority;
}

}  // namespace Game::Scripts::Play
