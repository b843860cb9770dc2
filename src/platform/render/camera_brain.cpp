/*
 * Shows the live virtual camera through the real one and eases between views when the choice
 * changes. LateUpdate feeds the frame delta to ManualUpdate, which compares PickLive's answer with
 * the camera kept in live_, advances a running blend and ends in Apply. Apply records the view in
 * shown_, which is where the next blend starts.
 */
#include "platform/render/camera_brain.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace Platform {

namespace {
// The rig moves the camera after everything it may follow has moved.
const bool kLateOrder = (ExecutionOrder::Set<CameraBrain>(10000), true);

float EaseInOut(float t) { return t * t * (3 - 2 * t); }
}  // namespace

float CameraBrain::BlendProgress() const {
  if (!blending_ || blendDuration_ <= 0) return 1;
  return std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
}

void CameraBrain::LateUpdate() { ManualUpdate(Time::deltaTime()); }

VirtualCamera* CameraBrain::PickLive() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : Engine::Current().Module<VirtualCameraList>().enabled()) {
    if (!v->enabled()) continue;
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationSequence() > best->activationSequence()))
      best = v;
  }
  return best;
}

void CameraBrain::ManualUpdate(float dt) {
  (void)kLateOrder;
  VirtualCamera* next = PickLive();
  VirtualCamera* previous = live_.get();
  if (next != previous) {
    live_ = next;
    // With no view shown yet or a zero blend time the new camera cuts in. Starting from shown_
    // rather than the old camera's state keeps the picture continuous when a change interrupts a
    // running blend.
    if (next && hasShown_ && defaultBlendTime > 0) {
      blendFrom_ = shown_;
      blendElapsed_ = 0;
      blendDuration_ = defaultBlendTime;
      blending_ = true;
    } else {
      blending_ = false;
    }
    if (next) cameraActivated.Raise(next, previous);
  }
  // With no virtual camera the transform and field of view stay as last applied.
  if (!next) {
    blending_ = false;
    return;
  }

  const CameraState target = next->UpdateState(dt);
  CameraState s = target;
  // The step that starts a blend already advances it: 0.25 s into a 1 s blend gives k = 0.0625 *
  // 2.5 = 0.156.
  if (blending_) {
    blendElapsed_ += dt;
    if (blendElapsed_ >= blendDuration_) {
      blending_ = false;
    } else {
      const float k = EaseInOut(blendElapsed_ / blendDuration_);
      s.position = glm::mix(blendFrom_.position, target.position, k);
      s.rotation = glm::slerp(blendFrom_.rotation, target.rotation, k);
      s.fieldOfView = blendFrom_.fieldOfView + (target.fieldOfView - blendFrom_.fieldOfView) * k;
    }
  }
  Apply(s);
}

void CameraBrain::Apply(const CameraState& s) {
  shown_ = s;
  hasShown_ = true;
  transform()->SetPosition(s.position);
  transform()->SetRotation(s.rotation);
  if (Camera* cam = GetComponent<Camera>()) cam->fieldOfView = s.fieldOfView;
}

}  // namespace Platform
