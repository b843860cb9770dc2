#pragma once
// Shakes the virtual camera on its own object: the camera's noise gains
// start at the asked intensity and frequency and fade linearly to 0 over
// the asked time. Scene events may call it; the game's code does not.
//
// Owns: the shake's timers and starting gains. Changes: the noise gains of
// the virtual camera on its object. Listens to and raises nothing.
#include "framework/singleton.h"
#include "platform/core/object.h"
#include "platform/render/virtual_camera.h"

namespace Game::Scripts::Play {

class VistacamShake : public TovmarGame::Singleton<VistacamShake> {
 public:
  void ShakeCamera(float frequency, float intensity, float time);

  bool IsShaking() const { return _shakeTimer > 0; }

  void Awake() override;
  void Update() override;

 private:
  Platform::Ref<Platform::VirtualCamera> _camera;
  float _shakeTimer = 0;
  float _shakeTimerTotal = 0;
  float _startingIntensity = 0;
  float _startingFrequency = 0;
};

}  // namespace Game::Scripts::Play
