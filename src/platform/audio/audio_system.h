#pragma once
// The run's audio: the clip registry, the mixers by name, the listener's
// global pause and the output the sources play through (the recording
// output until a backend sets its own).
//
// Owns: clips, mixers, the output. Listens to: the engine frame
// (OnEndOfFrame ages the output's voices). Raises: nothing.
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
  AudioSystem();
  ~AudioSystem() override;

  AudioClipRegistry& clips() { return clips_; }
  AudioMixer& Mixer(std::string_view name);

  AudioOutput& output() { return *output_; }
  // Set before the first sound plays: voices of the old output are dropped.
  void SetOutput(std::unique_ptr<AudioOutput> output);
  // The recording output when it is the one in use, else null.
  RecordingAudioOutput* recording();

  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  void OnEndOfFrame() override;

  static AudioSystem& Current();

 private:
  AudioClipRegistry clips_;
  std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> mixers_;
  std::unique_ptr<AudioOutput> output_;
  bool paused_ = false;
};

// A registered clip of the current engine by name; null when there is none.
const AudioClip* FindAudioClip(std::string_view name);

}  // namespace Platform
