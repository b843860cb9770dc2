/*
 * Each Update writes the variable, converted by Decibels, to the mixer.
 */
#include "services/audio_volume_setter.h"

#include <cmath>

namespace TovmarGame::UIElements {

float AudioVolumeSetter::Decibels(float linear) {
  // log10(0) is minus infinity, hence the branch; 0.5 gives about -6.
  return linear > 0 ? 20.0f * std::log10(linear) : kSilenceDecibels;
}

void AudioVolumeSetter::Update() {
  if (mixer) mixer->SetFloat(parameterName, Decibels(variable.Value()));
}

}  // namespace TovmarGame::UIElements
