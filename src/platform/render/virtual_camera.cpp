/*
 * Computes a camera's view from its targets and keeps the list of enabled cameras. Enabling stamps
 * a sequence number and joins the list; disabling leaves it. UpdateState moves the transform
 * first, then copies it into a separate state to which the shake is added.
 */
#include "platform/render/virtual_camera.h"

#include "platform/core/transform.h"
#include "platform/render/smooth_noise.h"

namespace Platform {

namespace {
uint64_t g_activations = 0;

Vector3 NoiseVector(float t, uint32_t firstChannel) {
  return {SmoothNoise(t, firstChannel), SmoothNoise(t, firstChannel + 1), SmoothNoise(t, firstChannel + 2)};
}
}  // namespace

void VirtualCamera::OnEnable() {
  // Pre-increment makes the first stamp 1, so 0 means never enabled.
  activationSequence_ = ++g_activations;
  Engine::Current().Module<VirtualCameraList>().Add(this);
}

void VirtualCamera::OnDisable() {
  // The list may already be gone while the engine shuts down.
  if (Engine::HasCurrent())
    if (auto* list = Engine::Current().FindModule<VirtualCameraList>()) list->Remove(this);
}

void VirtualCameraList::Add(VirtualCamera* camera) {
  for (VirtualCamera* c : enabled_)
    if (c == camera) return;
  enabled_.push_back(camera);
}

void VirtualCameraList::Remove(VirtualCamera* camera) { std::erase(enabled_, camera); }

CameraState VirtualCamera::UpdateState(float dt) {
  Transform* t = transform();
  if (GameObject* target = follow.get()) t->SetPosition(target->transform()->position() + followOffset);
  // Runs after the follow step so that the aim is taken from the new position.
  if (GameObject* target = lookAt.get()) t->LookAt(target->transform()->position());

  CameraState s{t->position(), t->rotation(), fieldOfView};
  // The clock advances even at zero amplitude. Position reads channels 0 to 2 and rotation 3 to 5,
  // so the two shake independently.
  noiseTime_ += dt * noise.frequency * noise.frequencyGain;
  if (noise.amplitudeGain != 0) {
    s.position += noise.positionAmplitude * NoiseVector(noiseTime_, 0) * noise.amplitudeGain;
    const Vector3 euler = noise.rotationAmplitude * NoiseVector(noiseTime_, 3) * noise.amplitudeGain;
    s.rotation = s.rotation * Quaternion(glm::radians(euler));
  }
  return s;
}

}  // namespace Platform
