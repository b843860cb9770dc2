#pragma once
// The run's audio: the clip registry, the mixers by name, the listener's
// global pause and the output the sources play through (the recording
// output until a backend sets its own). The "Master" mixer's "MasterVolume"
// (decibels; -80 and below is silence, above 0 counts as 0) scales all that
// the output mixes; a voice started right after a change already has it.
//
// Owns: clips, mixers, the output. Listens to: the engine frame
// (OnEndOfFrame ages the output's voices and hands on the master volume).
// Raises: nothing.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip_registry.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_output.h"
#include "platform/core/engine.h"

namespace Platform {

class RecordingAudioOutput;

class AudioSystem : public EngineModule {
 public:
  static constexpr const char* kMasterMixer = "Master";
  static constexpr const char* kMasterVolume = "MasterVolume";
  static constexpr float kSilenceDecibels = -80.0f;

  AudioSystem();
  ~AudioSystem() override;

  AudioClipRegistry& clips() { return clips_; }
  AudioMixer& Mixer(std::string_view name);

  AudioOutput& output();
  // Set before the first sound plays: voices of the old output are dropped.
  void SetOutput(std::unique_ptr<AudioOutput> output);
  // The recording output when it is the one in use, else null.
  RecordingAudioOutput* recording();

  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  AudioMixer& master() { return *master_; }
  // The linear factor the output applies now.
  float masterGain() const { return masterGain_; }
  static float GainFromDecibels(float decibels);

  void OnEndOfFrame() override;

  static AudioSystem& Current();

 private:
  AudioClipRegistry clips_;
  std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> mixers_;
  std::unique_ptr<AudioOutput> output_;
  bool paused_ = false;
  // Hands a changed master volume to the output; one compare when unchanged.
  void SyncMasterGain();
  AudioMixer* master_;
  uint64_t masterVersion_ = 0;
  float masterGain_ = 1;
};

// A registered clip of the current engine by name; null when there is none.
const AudioClip* FindAudioClip(std::string_view name);

}  // namespace Platform
