#pragma once
// Hands the view over between the cutting line and the shop: the shop's
// virtual camera outranks the line's cameras while the shop is shown and
// drops below them again on the way back, and the camera rig blends.
// (The line's own step-back as the platform grows is the framing component
// on the line's virtual camera, content/camera_framing.h.)
//
// Owns: nothing but the reference to the shop camera. Listens to:
// SceneChanger::OnGetBottomScene / OnGetTopScene from its start until it is
// destroyed. Raises nothing.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/virtual_camera.h"

namespace Game::Scripts::Play {

class CameraControl : public Platform::Component {
 public:
  static constexpr int BottomShownPriority = 100;
  static constexpr int BottomHiddenPriority = 3;

  Platform::Ref<Platform::VirtualCamera> bottomCamera;

  void OnChangeBottomScene();
  void OnChangeTopScene();

  void Start() override;
  void OnDestroy() override;
};

}  // namespace Game::Scripts::Play
