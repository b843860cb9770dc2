#pragma once
// The sound output of a window run: voices mixed in SDL's audio thread to
// a stereo float device, each with its volume, pitch (playback speed, read
// with linear interpolation) and loop flag; the listener's global pause
// holds them all, and the master gain scales the sum (a change glides over
// one buffer, so dragging the volume does not click). Clips must stay where they are while they play (the clip
// registry guarantees it).
//
// Owns: the audio device and the voices. Listens to: SDL's audio callback.
// Raises: nothing. With no audio device Open returns null and the game
// keeps its recording output: silent, and no error for the player.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace Platform::Sdl {

class SdlAudioOutput : public AudioOutput {
 public:
  static constexpr int kRate = 44100;
  static constexpr size_t kMaxVoices = 64;

  static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
  // A mixer with no device, mixed only by explicit Mix calls (tests).
  static std::unique_ptr<SdlAudioOutput> Detached(int rate = kRate);
  ~SdlAudioOutput() override;

  VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
  void Change(VoiceId voice, const VoiceSettings& settings) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;
  bool IsAlive(VoiceId voice) const override;
  void SetGlobalPause(bool paused) override;
  void SetMasterGain(float gain) override;

  // Mixes `frames` stereo frames into `out` (overwritten). The audio thread
  // calls it under the device lock.
  void Mix(float* out, int frames);
  int rate() const { return rate_; }
  size_t liveVoices() const;

 private:
  struct Voice {
    VoiceId id;
    const AudioClip* clip;
    VoiceSettings settings;
    double position;  // in clip frames
    bool paused;
    bool done;
  };
  explicit SdlAudioOutput(int rate);
  static void Callback(void* self, Uint8* stream, int bytes);
  void Lock() const;
  void Unlock() const;
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  // Mixes one voice in, advancing it; marks it done at its end.
  void MixVoice(Voice& v, float* out, int frames) const;

  SDL_AudioDeviceID device_ = 0;
  int rate_;
  std::vector<Voice> voices_;
  VoiceId lastId_ = 0;
  bool globalPause_ = false;
  float masterGain_ = 1;   // asked for
  float appliedGain_ = 1;  // where the last buffer ended
};

}  // namespace Platform::Sdl
