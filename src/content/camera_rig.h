#pragma once
// The game's camera rig: the main camera with the rig's brain, the cutting
// line's virtual camera (framed for the platform size) and the shop's
// virtual camera below it, and the camera control that raises the shop's
// camera above the line's while the shop is shown. The brain blends
// between them in one second.
namespace Platform {
class Scene;
class VirtualCamera;
}  // namespace Platform

namespace Content {

inline constexpr int kCuttingCameraPriority = 25;
inline constexpr float kCameraBlendSeconds = 1.0f;

struct CameraRig {
  Platform::VirtualCamera* cutting = nullptr;
  Platform::VirtualCamera* shop = nullptr;
};

CameraRig BuildCameraRig(Platform::Scene& scene);

}  // namespace Content
