/*
 * Mixes the playing clips into stereo float samples whenever SDL's audio thread calls Callback.
 * Play, Stop and the other controls change the shared voice list under the device lock, which SDL
 * already holds while Mix reads it. A voice that ends or is stopped is just marked done, and the
 * next Play removes it. An instance from Detached opens no device.
 */
#include "platform/backends/sdl/sdl_audio_output.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/sdl/quiet_stderr.h"

namespace Platform::Sdl {

// Reserving the full limit up front spares Play from reallocating while it holds the lock the
// audio callback waits for.
SdlAudioOutput::SdlAudioOutput(int rate) : rate_(rate) { voices_.reserve(kMaxVoices); }

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Detached(int rate) {
  return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(rate));
}

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& error) {
  // Without a sound card the game just runs silent, and says so in its log.
  QuietStderr quiet;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput(kRate));
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioOutput::Callback;
  // SDL keeps this raw address. It stays right because handing over the unique_ptr does not move
  // the object, and the destructor closes the device before the object goes.
  want.userdata = out.get();
  SDL_AudioSpec have{};
  // Only the rate may differ from the request; SDL converts the rest itself, so Mix can count on
  // stereo floats.
  out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (out->device_ == 0) {
    error = std::string("no audio device: ") + SDL_GetError();
    return nullptr;
  }
  // A device opens paused, so the real rate is in place before the first callback uses it.
  out->rate_ = have.freq;
  SDL_PauseAudioDevice(out->device_, 0);
  return out;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_) SDL_CloseAudioDevice(device_);
}

void SdlAudioOutput::Lock() const {
  if (device_) SDL_LockAudioDevice(device_);
}
void SdlAudioOutput::Unlock() const {
  if (device_) SDL_UnlockAudioDevice(device_);
}

SdlAudioOutput::Voice* SdlAudioOutput::Find(VoiceId id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const SdlAudioOutput::Voice* SdlAudioOutput::Find(VoiceId id) const {
  for (const Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

// The voice keeps a pointer to the clip, not a copy, so the clip must stay alive until the voice
// is done.
VoiceId SdlAudioOutput::Play(const AudioClip& clip, const VoiceSettings& settings) {
  Lock();
  // Finished voices go before the limit is tested, so that a dead one does not cost a live sound
  // its place.
  std::erase_if(voices_, [](const Voice& v) { return v.done; });
  // Past the voice limit the oldest sound makes room, as a phone's mixer would.
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  const VoiceId id = ++lastId_;
  const bool playable = !clip.samples.empty() && clip.channels > 0 && clip.frequency > 0;
  // An unplayable clip still gets an id but starts as done, so IsAlive says false and MixVoice
  // never divides by its zero channels.
  voices_.push_back({id, &clip, settings, 0.0, false, !playable});
  Unlock();
  return id;
}

void SdlAudioOutput::Change(VoiceId voice, const VoiceSettings& settings) {
  Lock();
  if (Voice* v = Find(voice)) v->settings = settings;
  Unlock();
}

void SdlAudioOutput::SetPaused(VoiceId voice, bool paused) {
  Lock();
  if (Voice* v = Find(voice)) v->paused = paused;
  Unlock();
}

void SdlAudioOutput::Stop(VoiceId voice) {
  Lock();
  if (Voice* v = Find(voice)) v->done = true;
  Unlock();
}

bool SdlAudioOutput::IsAlive(VoiceId voice) const {
  Lock();
  const Voice* v = Find(voice);
  const bool alive = v && !v->done;
  Unlock();
  return alive;
}

void SdlAudioOutput::SetGlobalPause(bool paused) {
  Lock();
  globalPause_ = paused;
  Unlock();
}

void SdlAudioOutput::SetMasterGain(float gain) {
  Lock();
  // A NaN or infinite gain leaves the current one as it was.
  masterGain_ = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : masterGain_;
  Unlock();
}

size_t SdlAudioOutput::liveVoices() const {
  Lock();
  const size_t n = static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.done; }));
  Unlock();
  return n;
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
  // SDL holds the device lock around the callback.
  static_cast<SdlAudioOutput*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioOutput::Mix(float* out, int frames) {
  std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
  // Skipped voices do not advance, so after a pause they carry on from the same position.
  if (!globalPause_)
    for (Voice& v : voices_)
      if (!v.done && !v.paused) MixVoice(v, out, frames);
  // The gain glides across the block, since a sudden jump would be heard as a click: from 1 to 0
  // over 4 frames it is 0.75, 0.5, 0.25, 0. The last frame takes the target exactly, so no
  // rounding error carries over.
  const float from = appliedGain_, to = masterGain_;
  const float step = frames > 0 ? (to - from) / static_cast<float>(frames) : 0.0f;
  for (int i = 0; i < frames; ++i) {
    const float gain = i + 1 == frames ? to : from + step * static_cast<float>(i + 1);
    for (int ch = 0; ch < 2; ++ch) {
      float& s = out[i * 2 + ch];
      s = std::clamp(s * gain, -1.0f, 1.0f);
    }
  }
  appliedGain_ = to;
}

void SdlAudioOutput::MixVoice(Voice& v, float* out, int frames) const {
  const AudioClip& c = *v.clip;
  const size_t channels = static_cast<size_t>(c.channels);
  const double length = static_cast<double>(c.samples.size() / channels);
  if (length < 1) {
    v.done = true;
    return;
  }
  // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device steps by 0.5. A
  // negative pitch counts as 0, which holds the position, so such a voice does not end by itself.
  const double step = std::max(0.0f, v.settings.pitch) * c.frequency / rate_;
  const float volume = std::clamp(v.settings.volume, 0.0f, 1.0f);
  // A mono clip feeds both sides from its one channel; channels past the second are not used.
  auto sample = [&](size_t frame, size_t ch) { return c.samples[frame * channels + std::min(ch, channels - 1)]; };
  for (int i = 0; i < frames; ++i) {
    if (v.position >= length) {
      if (!v.settings.loop) {
        v.done = true;
        return;
      }
      // Keeping the remainder holds the loop in time: with 100 frames, 100.5 goes on at 0.5. It
      // also copes with a step longer than the clip.
      v.position = std::fmod(v.position, length);
    }
    const size_t a = static_cast<size_t>(v.position);
    // The frame after the last is the first again for a loop, silence otherwise.
    const size_t b = a + 1 < static_cast<size_t>(length) ? a + 1 : (v.settings.loop ? 0 : a);
    // How far the position lies between the two frames, used to blend them linearly: 10.25 takes
    // three quarters of frame 10 and one quarter of frame 11.
    const float t = static_cast<float>(v.position - static_cast<double>(a));
    for (size_t ch = 0; ch < 2; ++ch) {
      const float s = sample(a, ch) + (sample(b, ch) - sample(a, ch)) * t;
      out[static_cast<size_t>(i) * 2 + ch] += s * volume;
    }
    v.position += step;
  }
}

}  // namespace Platform::Sdl
