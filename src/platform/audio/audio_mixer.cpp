/*
 * Looks parameters up by view, builds a string only to insert a new name, and raises the version
 * once per actual change.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

namespace Platform {

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  // NaN never equals itself, so a stored one would count as a change on every set.
  if (parameter.empty() || !std::isfinite(value)) return false;
  auto it = parameters_.find(parameter);
  if (it != parameters_.end()) {
    // Widgets set their value every frame; only a change is news to readers.
    if (it->second == value) return true;
    it->second = value;
  } else {
    parameters_.emplace(std::string(parameter), value);
  }
  // Setting -10 twice in a row raises the version once.
  ++version_;
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  value = it->second;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  ++version_;
  parameters_.erase(it);
  return true;
}

}  // namespace Platform
