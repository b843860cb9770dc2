#pragma once
// The headless sound output: voices age on real time and end after their
// clip's length (divided by pitch); every started voice is recorded (the
// last kKeptRecords) so tests can see what played.
//
// Owns: the live voices and the record. Listens to: OnFrame. Raises: nothing.
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/core/kept_ring.h"

namespace Platform {

struct PlayedSound {
  std::string clip;
  float volume;  // the voice's own
  float output;  // what reaches the mix: the voice's volume times the master gain
  float pitch;
  bool loop;
  double time;  // real seconds since the run started
};

class RecordingAudioOutput : public AudioOutput {
 public:
  static constexpr size_t kKeptRecords = 512;

  RecordingAudioOutput();

  VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
  void Change(VoiceId voice, const VoiceSettings& settings) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;
  bool IsAlive(VoiceId voice) const override;
  void SetGlobalPause(bool paused) override { globalPause_ = paused; }
  void SetMasterGain(float gain) override { masterGain_ = gain; }
  float masterGain() const { return masterGain_; }
  void OnFrame(double realtime) override;

  using Record = KeptRing<PlayedSound, kKeptRecords>;
  const Record& played() const { return played_; }
  size_t playedCount() const { return playedCount_; }
  size_t liveVoices() const { return voices_.size(); }
  bool globalPause() const { return globalPause_; }
  void ClearRecord() { played_.clear(); }

 private:
  struct Voice {
    VoiceId id;
    float length;
    VoiceSettings settings;
    double played;      // clip seconds played
    double lastUpdate;  // real time the voice was last aged to
    bool paused;
  };
  Voice* FindVoice(VoiceId id);
  const Voice* FindVoice(VoiceId id) const;

  std::vector<Voice> voices_;
  Record played_;
  size_t playedCount_ = 0;
  double Now() const;

  VoiceId lastId_ = 0;
  double now_ = 0;
  bool globalPause_ = false;
  float masterGain_ = 1;
};

}  // namespace Platform
