#pragma once
// Drives an exposed mixer volume (decibels) from a shared linear variable
// every frame: 1 is 0 dB, 0 and below is silence (-80 dB).
//
// Owns: nothing. Reads: the variable. Raises: nothing.
#include <string>

#include "framework/variables/float_reference.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/component.h"

namespace TovmarGame::UIElements {

class AudioVolumeSetter : public Platform::Component {
 public:
  static constexpr float kSilenceDecibels = -80.0f;

  Platform::AudioMixer* mixer = nullptr;  // mixers live as long as the run's audio
  std::string parameterName;
  VariablesReferences::FloatReference variable;

  void Update() override;

  static float Decibels(float linear);
};

}  // namespace TovmarGame::UIElements
