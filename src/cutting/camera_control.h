#pragma once
// Chooses which virtual camera of the rig the cutting scene is seen through.
// There is one camera per platform size, each framed for its size: the
// first goes live when the scene starts, and every expansion raises the
// next one above the last, so the newest always wins and the view steps
// back with the platform. The shop's camera outranks them all while the
// shop is shown and drops below them on the way back; the rig blends.
//
// The step is not stored: the expansions replayed at start bring it back.
//
// Owns: the count of cameras raised and the next priority base. Listens to,
// from its start until destroyed: IncrementalEventController::
// OnExpandPlatform, SceneChanger::OnGetBottomScene / OnGetTopScene.
// Raises nothing.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/virtual_camera.h"

namespace Game::Scripts::Play {

class CameraControl : public Platform::Component {
 public:
  static constexpr int BottomShownPriority = 100;
  static constexpr int BottomHiddenPriority = 3;
  static constexpr int FirstPriority = 25;

  std::vector<Platform::Ref<Platform::VirtualCamera>> cameraList;  // one per platform size, smallest first
  Platform::Ref<Platform::VirtualCamera> bottomCamera;

  int step() const { return _step; }

  // Raises the next size's camera; past the last one it changes nothing.
  void IncreaseCamera();
  void OnChangeBottomScene();
  void OnChangeTopScene();

  void Start() override;
  void OnDestroy() override;

 private:
  int _step = 0;
  int _priority = FirstPriority;
};

}  // namespace Game::Scripts::Play
