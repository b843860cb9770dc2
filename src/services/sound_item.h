#pragma once
// One named sound of the sound manager's list, filled in when the scene is
// built.
#include <string>

#include "platform/audio/audio_clip.h"

namespace TovmarGame::Managers {

struct SoundItem {
  std::string name;
  // Clips live in the run's registry for the engine's lifetime.
  const Platform::AudioClip* source = nullptr;
  // A cutting-scene sound: silent while the shop is shown.
  bool isTopSound = false;
};

}  // namespace TovmarGame::Managers
