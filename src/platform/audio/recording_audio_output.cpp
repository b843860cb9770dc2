/*
 * Simulates playback without sound: Play adds a live voice and a record of it, and OnFrame
 * advances the voices and removes those that have finished. A voice therefore stays alive until
 * the first OnFrame that finds it played out. Voice ids link the calls, and an id that is no
 * longer live is ignored.
 */
#include "platform/audio/recording_audio_output.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/speed_up.h"

namespace Platform {

namespace {
SpeedUp kSortedVoices{"voice-search", "a voice is found by halves among the voices in the order they started"};
}  // namespace

RecordingAudioOutput::RecordingAudioOutput() { voices_.reserve(32); }

VoiceId RecordingAudioOutput::Play(const AudioClip& clip, const VoiceSettings& settings) {
  const VoiceId id = ++lastId_;
  const double now = Now();
  // Appending with a growing id keeps voices_ sorted, which the search by halves in FindVoice
  // depends on.
  voices_.push_back({id, clip.length, settings, 0.0, now, false});
  PlayedSound& record = played_.Next();
  record.clip.assign(clip.name);  // into the slot's own buffer: no allocation once the ring has gone round
  record.volume = settings.volume;
  record.output = settings.volume * masterGain_;
  record.pitch = settings.pitch;
  record.loop = settings.loop;
  record.time = now;
  // Counts every start, so it can exceed the number of records kept, and ClearRecord leaves it
  // alone.
  ++playedCount_;
  return id;
}

void RecordingAudioOutput::Change(VoiceId voice, const VoiceSettings& settings) {
  if (Voice* v = FindVoice(voice)) v->settings = settings;
}

void RecordingAudioOutput::SetPaused(VoiceId voice, bool paused) {
  if (Voice* v = FindVoice(voice)) v->paused = paused;
}

void RecordingAudioOutput::Stop(VoiceId voice) {
  // erase_if keeps the order of the remaining voices, so the list stays sorted by id.
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool RecordingAudioOutput::IsAlive(VoiceId voice) const { return FindVoice(voice) != nullptr; }

double RecordingAudioOutput::Now() const {
  return Engine::HasCurrent() ? Engine::Current().time().realtimeSinceStartup : now_;
}

void RecordingAudioOutput::OnFrame(double realtime) {
  now_ = realtime;
  for (Voice& v : voices_) {
    const double dt = std::max(0.0, realtime - v.lastUpdate);
    // Moved forward even while paused; otherwise the whole pause would be added to the voice on
    // resuming.
    v.lastUpdate = realtime;
    // Pitch scales clip time: at pitch 2, half a real second adds 1 clip second, so a 2 second
    // clip ends after 1 second. The absolute value lets a negative pitch age a voice too.
    if (!globalPause_ && !v.paused) v.played += dt * std::fabs(v.settings.pitch);
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.settings.loop && v.played >= v.length; });
}

RecordingAudioOutput::Voice* RecordingAudioOutput::FindVoice(VoiceId id) {
  return const_cast<Voice*>(std::as_const(*this).FindVoice(id));
}

// Voices are kept in the order they started, and ids only grow: a search
// by halves finds the one a linear walk would.
const RecordingAudioOutput::Voice* RecordingAudioOutput::FindVoice(VoiceId id) const {
  if (kSortedVoices.on()) {
    const auto it = std::lower_bound(voices_.begin(), voices_.end(), id,
                                     [](const Voice& v, VoiceId wanted) { return v.id < wanted; });
    return it != voices_.end() && it->id == id ? &*it : nullptr;
  }
  for (const Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

}  // namespace Platform
