#pragma once
// Plays the game's named sounds: ordinary ones on one source, overlapping,
// and the "pinched" one on its own source, whose pitch climbs while it is
// repeated quickly and falls back a second after the last repetition.
//
// Owns: the list of named sounds, which scene is shown, the pinch timer.
// Reads: the player's sound switch (PersistManager). Listens to: the scene
// switch (OnGetTopScene, OnGetBottomScene). Raises: nothing.
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "services/sound_item.h"

namespace TovmarGame::Managers {

class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr float kDefaultVolume = 0.64f;
  static constexpr float kPinchPitchStep = 0.2f;
  static constexpr float kPinchPitchCeiling = 1.5f;  // steps happen only from below it
  static constexpr float kPinchHoldSeconds = 1.0f;

  Platform::Ref<Platform::AudioSource> _audioSource;
  Platform::Ref<Platform::AudioSource> _pinchAudioSource;
  std::vector<SoundItem> sounds;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void PlaySound(std::string_view soundName) { PlaySound(soundName, kDefaultVolume); }
  void PlaySound(std::string_view soundName, float volume);
  void PinchedSound(std::string_view soundName);
  void CreatePinchSound();

  void OnGetTopScene() { _isTopScene = true; }
  void OnGetBottomScene() { _isTopScene = false; }
  bool isTopScene() const { return _isTopScene; }

 private:
  // A name that is not in the list plays nothing.
  const SoundItem* Find(std::string_view soundName) const;

  bool _isTopScene = true;
  float _pinchTimer = 0;
};

}  // namespace TovmarGame::Managers
