#pragma once
// The seam a sound backend implements: voices started from clips, changed,
// paused and stopped, and the global pause. The SDL backend mixes them to
// the device; the recording output keeps a list of what played.
#include <cstdint>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace Platform {

using VoiceId = uint64_t;  // 0 is no voice

struct VoiceSettings {
  float volume = 1;  // 0..1, mute already applied
  float pitch = 1;   // playback speed
  bool loop = false;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
  virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // Started and neither ended nor stopped; a paused voice is still alive.
  virtual bool IsAlive(VoiceId voice) const = 0;
  // Every voice holds while set (the listener's pause).
  virtual void SetGlobalPause(bool paused) = 0;
  // The master volume as a linear factor (0 silent, 1 full) on everything
  // mixed, voices already playing included.
  virtual void SetMasterGain(float gain) = 0;
  // Once a frame with the real time since start; a backend with its own
  // device clock may ignore it.
  virtual void OnFrame(double /*realtime*/) {}
};

}  // namespace Platform
