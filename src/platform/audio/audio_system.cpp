#include "platform/audio/audio_system.h"

#include "platform/audio/recording_audio_output.h"

namespace Platform {

AudioSystem::AudioSystem() : output_(std::make_unique<RecordingAudioOutput>()) {}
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
  output_->SetGlobalPause(paused_);
}

RecordingAudioOutput* AudioSystem::recording() {
  return dynamic_cast<RecordingAudioOutput*>(output_.get());
}

void AudioSystem::SetPaused(bool paused) {
  paused_ = paused;
  output_->SetGlobalPause(paused);
}

void AudioSystem::OnEndOfFrame() { output_->OnFrame(Engine::Current().time().realtimeSinceStartup); }

AudioSystem& AudioSystem::Current() { return Engine::Current().Module<AudioSystem>(); }

const AudioClip* FindAudioClip(std::string_view name) { return AudioSystem::Current().clips().Find(name); }

}  // namespace Platform
