#pragma once
// The game's camera rig: the main camera with the rig's brain, one virtual
// camera of the cutting line per platform size (each framed for its size),
// the shop's virtual camera below them, and the camera control that picks
// the size's camera and raises the shop's above them while the shop is
// shown. The brain blends between them in one second.
#include <vector>

namespace Platform {
class Scene;
class VirtualCamera;
}  // namespace Platform

namespace Game::Scripts::Play {
class CameraControl;
}

namespace Content {

// A size's camera before its expansion raises it: below the first size's
// starting priority, above the hidden shop's.
inline constexpr int kWaitingCameraPriority = 10;
inline constexpr float kCameraBlendSeconds = 1.0f;

struct CameraRig {
  Platform::VirtualCamera* cutting = nullptr;  // the first size's camera
  std::vector<Platform::VirtualCamera*> sizes;  // every size's, smallest first
  Platform::VirtualCamera* shop = nullptr;
  Game::Scripts::Play::CameraControl* control = nullptr;
};

CameraRig BuildCameraRig(Platform::Scene& scene);

}  // namespace Content
