/*
 * Update maps the variable through Normalised, then curve, before writing to the mixer.
 */
#include "services/audio_parameter_setter.h"

#include <algorithm>

namespace TovmarGame::UIElements {

float AudioParameterSetter::Normalised(float v, float a, float b) {
  if (a == b) return 0;
  // A reversed range works too: 2 between 10 and 0 gives 0.8.
  return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

void AudioParameterSetter::Update() {
  if (!mixer || !curve) return;
  mixer->SetFloat(parameterName, curve(Normalised(variable.Value(), min.Value(), max.Value())));
}

}  // namespace TovmarGame::UIElements
