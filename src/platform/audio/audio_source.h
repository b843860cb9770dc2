#pragma once
// A component that plays clips: one main voice (Play, looping if asked) and
// any number of one-shots that overlap it. Volume, pitch and mute apply to
// the voices already playing; Stop, Pause and UnPause act on all of them.
// Disabling or destroying the source stops it.
//
// Owns: its voices on the run's audio output. Listens to: nothing.
// Raises: nothing.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/core/component.h"

namespace Platform {

class AudioSource : public Component {
 public:
  AudioSource();

  // Clips live in the registry for the engine's lifetime.
  const AudioClip* clip = nullptr;

  float volume() const { return volume_; }
  void SetVolume(float v);
  float pitch() const { return pitch_; }
  void SetPitch(float p);
  bool loop() const { return loop_; }
  void SetLoop(bool on);
  bool mute() const { return mute_; }
  void SetMute(bool on);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
  // Some voice is playing and the source is not paused.
  bool isPlaying() const;

  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  VoiceSettings Settings(float scale, bool looping) const;
  void ApplySettings();
  void StopVoices(AudioOutput* out);
  AudioOutput* Output() const;

  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool paused_ = false;
  VoiceId main_ = 0;
  // Some may have ended; swept when the list reaches sweepAt_.
  std::vector<OneShot> oneShots_;
  static constexpr size_t kFirstSweep = 8;
  size_t sweepAt_ = kFirstSweep;
};

}  // namespace Platform
