/*
 * Creates mixers on first request and keeps one audio output informed of the pause state and
 * master gain. The gain comes from the master mixer's volume and is refreshed whenever the output
 * is fetched and again at frame end, before voices age.
 */
#include "platform/audio/audio_system.h"

#include <cmath>

#include "platform/audio/recording_audio_output.h"

namespace Platform {

// Mixer() inserts into mixers_, so that map must stay declared before master_ in the class.
AudioSystem::AudioSystem() : output_(std::make_unique<RecordingAudioOutput>()), master_(&Mixer(kMasterMixer)) {}
AudioSystem::~AudioSystem() = default;

AudioMixer& AudioSystem::Mixer(std::string_view name) {
  auto it = mixers_.find(name);
  if (it != mixers_.end()) return *it->second;
  auto mixer = std::make_unique<AudioMixer>(std::string(name));
  AudioMixer& ref = *mixer;
  mixers_.emplace(std::string(name), std::move(mixer));
  return ref;
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
  if (!output) output = std::make_unique<RecordingAudioOutput>();
  output_ = std::move(output);
  // A new output knows neither value, and SyncMasterGain forwards only changes, so both cached
  // values are handed over here.
  output_->SetGlobalPause(paused_);
  output_->SetMasterGain(masterGain_);
}

AudioOutput& AudioSystem::output() {
  SyncMasterGain();
  return *output_;
}

float AudioSystem::GainFromDecibels(float decibels) {
  // Written as a negated comparison because every comparison with NaN is false. For example, -20
  // dB gives 10^(-1) = 0.1.
  if (!(decibels > kSilenceDecibels)) return 0;  // NaN is silence too
  // Never louder than the sounds were made: above 0 dB would only clip.
  return decibels >= 0 ? 1.0f : std::pow(10.0f, decibels / 20.0f);
}

void AudioSystem::SyncMasterGain() {
  // The version check skips the parameter lookup while the mixer is unchanged.
  if (master_->version() == masterVersion_) return;
  masterVersion_ = master_->version();
  float decibels = 0;
  const float gain = master_->GetFloat(kMasterVolume, decibels) ? GainFromDecibels(decibels) : 1.0f;
  if (gain == masterGain_) return;
  masterGain_ = gain;
  output_->SetMasterGain(gain);
}

RecordingAudioOutput* AudioSystem::recording() {
  return dynamic_cast<RecordingAudioOutput*>(output_.get());
}

void AudioSystem::SetPaused(bool paused) {
  paused_ = paused;
  output_->SetGlobalPause(paused);
}

void AudioSystem::OnEndOfFrame() {
  SyncMasterGain();
  output_->OnFrame(Engine::Current().time().realtimeSinceStartup);
}

AudioSystem& AudioSystem::Current() { return Engine::Current().Module<AudioSystem>(); }

const AudioClip* FindAudioClip(std::string_view name) { return AudioSystem::Current().clips().Find(name); }

}  // namespace Platform
