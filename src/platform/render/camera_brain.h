#pragma once
// Sits on the real camera and shows the camera rig: each LateUpdate (run
// after every other component's, so followed targets have moved) it picks
// the live virtual camera of highest priority (ties: the most recently
// enabled) and places its own transform and Camera field of view from it.
// When the live camera changes it blends position, rotation and field of
// view from the view shown at that moment to the new camera over
// defaultBlendTime seconds, ease in-out. The blend runs on scaled time, as
// the rig we mirror does by default: a paused game (time scale 0) holds
// the blend where it is. The first camera ever shown cuts in.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/render/virtual_camera.h"

namespace Platform {

class CameraBrain : public Component {
 public:
  float defaultBlendTime = 1.0f;

  bool IsBlending() const { return blending_; }
  VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
  // 0..1 through the current blend (1 when not blending).
  float BlendProgress() const;

  void LateUpdate() override;
  // One step of dt scaled seconds; LateUpdate calls it with the frame delta.
  void ManualUpdate(float dt);

  // Raised when a new virtual camera goes live (incoming, outgoing or null).
  Event<VirtualCamera*, VirtualCamera*> cameraActivated;

 private:
  VirtualCamera* PickLive();
  void Apply(const CameraState& s);

  Ref<VirtualCamera> live_;
  CameraState shown_;
  CameraState blendFrom_;
  float blendElapsed_ = 0;
  float blendDuration_ = 0;
  bool blending_ = false;
  bool hasShown_ = false;
};

}  // namespace Platform
