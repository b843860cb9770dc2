/*
 * Maps names to separately allocated clips; both ways of registering end in one
 * insert-or-overwrite step, and callers get plain pointers to clips the registry still owns.
 */
#include "platform/audio/audio_clip_registry.h"

namespace Platform {

const AudioClip* AudioClipRegistry::Register(AudioClip clip) {
  auto it = clips_.find(clip.name);
  if (it != clips_.end()) {
    *it->second = std::move(clip);
    return it->second.get();
  }
  // Copied before the clip is moved from, since the move takes the name with it.
  std::string key = clip.name;
  auto owned = std::make_unique<AudioClip>(std::move(clip));
  const AudioClip* out = owned.get();
  clips_.emplace(std::move(key), std::move(owned));
  return out;
}

const AudioClip* AudioClipRegistry::RegisterSilent(std::string name, float length) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.length = length;
  return Register(std::move(clip));
}

const AudioClip* AudioClipRegistry::Find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.get();
}

}  // namespace Platform
