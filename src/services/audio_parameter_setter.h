#pragma once
// Drives an exposed mixer parameter from a shared variable: the variable's
// place between min and max, through a curve, every frame.
//
// Owns: nothing. Reads: the variable and the range. Raises: nothing.
#include <functional>
#include <string>

#include "framework/variables/float_reference.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/component.h"

namespace TovmarGame::UIElements {

class AudioParameterSetter : public Platform::Component {
 public:
  Platform::AudioMixer* mixer = nullptr;  // mixers live as long as the run's audio
  std::string parameterName;
  VariablesReferences::FloatReference variable;
  VariablesReferences::FloatReference min;
  VariablesReferences::FloatReference max;
  // From [0, 1] to the parameter's value; straight through unless set.
  std::function<float(float)> curve = [](float t) { return t; };

  void Update() override;

  // Where v lies between a and b, clamped to [0, 1]; 0 for an empty range.
  static float Normalised(float v, float a, float b);
};

}  // namespace TovmarGame::UIElements
