#pragma once
// A virtual camera of the camera rig: a candidate view that the CameraBrain
// on the real camera shows when it is the live camera of highest priority.
// With a follow target its position is the target's position plus
// followOffset (in world axes); with a look-at target it turns to face it;
// otherwise its own transform is the view. The brain writes the computed
// placement back to this object's transform, so the virtual camera moves
// as the view it describes. Noise perturbs only the view handed to the
// brain, never the transform.
#include <cstdint>

#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {

// Shake: smooth noise scaled by the gains. Gains at 0 leave the view still.
struct NoiseProfile {
  float amplitudeGain = 0;
  float frequencyGain = 1;
  Vector3 positionAmplitude{0.1f, 0.1f, 0.1f};  // world units at gain 1
  Vector3 rotationAmplitude{1.0f, 1.0f, 0.5f};  // degrees about x, y, z at gain 1
  float frequency = 1.0f;                        // lattice steps per second at gain 1
};

struct CameraState {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  float fieldOfView = 60.0f;
};

class VirtualCamera : public Component {
 public:
  int priority = 10;
  Ref<GameObject> follow;
  Vector3 followOffset{0, 0, -10};
  Ref<GameObject> lookAt;
  float fieldOfView = 60.0f;
  NoiseProfile noise;

  // Among equal priorities the most recently enabled camera wins.
  uint64_t activationSequence() const { return activationSequence_; }

  // Places this object from its targets and returns the view, noise
  // included, advancing the noise clock by dt.
  CameraState UpdateState(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t activationSequence_ = 0;
  float noiseTime_ = 0;
};

// The enabled virtual cameras of the running engine, so the brain picks the
// live one without searching the scene every frame.
class VirtualCameraList : public EngineModule {
 public:
  const std::vector<VirtualCamera*>& enabled() const { return enabled_; }
  void Add(VirtualCamera* camera);
  void Remove(VirtualCamera* camera);

 private:
  std::vector<VirtualCamera*> enabled_;
};

}  // namespace Platform
