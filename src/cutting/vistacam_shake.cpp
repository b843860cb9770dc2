/*
 * Fades a shake by countdown: ShakeCamera sets the gains and records their starting values, and
 * Update scales those recorded values by the share of time left. A new call replaces the shake in
 * progress.
 */
#include "cutting/vistacam_shake.h"

#include <algorithm>

#include "platform/core/time.h"

namespace Game::Scripts::Play {

void VistacamShake::Awake() {
  Singleton<VistacamShake>::Awake();
  _camera = GetComponent<Platform::VirtualCamera>();
}

void VistacamShake::ShakeCamera(float frequency, float intensity, float time) {
  if (Platform::VirtualCamera* camera = _camera.get()) {
    camera->noise.amplitudeGain = intensity;
    camera->noise.frequencyGain = frequency;
  }
  _startingIntensity = intensity;
  _startingFrequency = frequency;
  _shakeTimer = time;
  _shakeTimerTotal = time;
}

void VistacamShake::Update() {
  if (_shakeTimer <= 0) return;
  _shakeTimer -= Platform::Time::deltaTime();
  // The elapsed share: 0.5 s left of 2 s gives 0.75, so a quarter of each gain remains. The timer
  // can drop below 0 on the last frame; the clamp then makes both gains exactly 0.
  const float t = _shakeTimerTotal > 0 ? std::clamp(1.0f - _shakeTimer / _shakeTimerTotal, 0.0f, 1.0f) : 1.0f;
  if (Platform::VirtualCamera* camera = _camera.get()) {
    camera->noise.amplitudeGain = _startingIntensity * (1.0f - t);
    camera->noise.frequencyGain = _startingFrequency * (1.0f - t);
  }
}

}  // namespace Game::Scripts::Play
