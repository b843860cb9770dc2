#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/audio_system.h"
#include "platform/core/speed_up.h"

namespace Platform {

namespace {
// Only a source changes its voices, and each change reaches them at once: a
// value set again as it stands would send every voice what it already has.
// The sound manager sets the volume before every one-shot, mostly the same.
SpeedUp kSameSettings{"voice-settings", "a source's volume, pitch, loop or mute set as it stands is not sent to its voices"};

// Bit for bit: -0 is not 0 to a recorded volume.
// Forgetting ended one-shots changes nothing a source does (an ended voice
// ignores changes and stops), so the list is swept when it has doubled
// since the last sweep: a busy source played every one-shot after looking
// at some thirty voices.
SpeedUp kLateSweeps{"one-shot-sweeps", "a source forgets its ended one-shots when their list has doubled, not at each"};

template <class T>
bool Unchanged(const T& now, const T& next) {
  return std::memcmp(&now, &next, sizeof(T)) == 0 && kSameSettings.on();
}
}  // namespace

AudioSource::AudioSource() { oneShots_.reserve(8); }

AudioOutput* AudioSource::Output() const {
  // During engine teardown the audio module may be gone before the scenes.
  if (!Engine::HasCurrent()) return nullptr;
  AudioSystem* audio = Engine::Current().FindModule<AudioSystem>();
  return audio ? &audio->output() : nullptr;
}

VoiceSettings AudioSource::Settings(float scale, bool looping) const {
  return {mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f), pitch_, looping};
}

void AudioSource::SetVolume(float v) {
  const float next = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : volume_;
  if (Unchanged(volume_, next)) return;
  volume_ = next;
  ApplySettings();
}

void AudioSource::SetPitch(float p) {
  const float next = std::isfinite(p) ? std::clamp(p, -3.0f, 3.0f) : pitch_;
  if (Unchanged(pitch_, next)) return;
  pitch_ = next;
  ApplySettings();
}

void AudioSource::SetLoop(bool on) {
  if (Unchanged(loop_, on)) return;
  loop_ = on;
  ApplySettings();
}

void AudioSource::SetMute(bool on) {
  if (Unchanged(mute_, on)) return;
  mute_ = on;
  ApplySettings();
}

void AudioSource::ApplySettings() {
  AudioOutput* out = Output();
  if (!out) return;
  if (main_) out->Change(main_, Settings(1.0f, loop_));
  for (const OneShot& s : oneShots_) out->Change(s.voice, Settings(s.volumeScale, false));
}

void AudioSource::Play() {
  if (!clip) return;
  AudioOutput& out = AudioSystem::Current().output();
  if (main_) out.Stop(main_);
  paused_ = false;
  main_ = out.Play(*clip, Settings(1.0f, loop_));
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  if (!oneShot) return;
  AudioOutput& out = AudioSystem::Current().output();
  if (oneShots_.size() >= sweepAt_ || !kLateSweeps.on()) {
    std::erase_if(oneShots_, [&out](const OneShot& s) { return !out.IsAlive(s.voice); });
    sweepAt_ = std::max(kFirstSweep, 2 * oneShots_.size());
  }
  const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
  const VoiceId voice = out.Play(*oneShot, Settings(scale, false));
  if (paused_) out.SetPaused(voice, true);
  oneShots_.push_back({voice, scale});
}

void AudioSource::StopVoices(AudioOutput* out) {
  if (out) {
    if (main_) out->Stop(main_);
    for (const OneShot& s : oneShots_) out->Stop(s.voice);
  }
  main_ = 0;
  oneShots_.clear();
}

void AudioSource::Stop() {
  StopVoices(Output());
  paused_ = false;
}

void AudioSource::Pause() {
  paused_ = true;
  AudioOutput* out = Output();
  if (!out) return;
  if (main_) out->SetPaused(main_, true);
  for (const OneShot& s : oneShots_) out->SetPaused(s.voice, true);
}

void AudioSource::UnPause() {
  paused_ = false;
  AudioOutput* out = Output();
  if (!out) return;
  if (main_) out->SetPaused(main_, false);
  for (const OneShot& s : oneShots_) out->SetPaused(s.voice, false);
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  const AudioOutput* out = Output();
  if (!out) return false;
  if (main_ && out->IsAlive(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [out](const OneShot& s) { return out->IsAlive(s.voice); });
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace Platform
