#pragma once
// The clips of the run, by name. A clip's address never changes once
// registered (registering a name again replaces its contents in place), so
// sources may keep a plain pointer to it for the engine's lifetime.
//
// Owns: the clips. Listens to: nothing. Raises: nothing.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace Platform {

class AudioClipRegistry {
 public:
  const AudioClip* Register(AudioClip clip);
  // A clip of this name with no samples, for headless runs and tests.
  const AudioClip* RegisterSilent(std::string name, float length);
  const AudioClip* Find(std::string_view name) const;
  size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace Platform
