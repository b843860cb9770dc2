#include "content/sound_bank.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip_registry.h"

namespace Content {

namespace {

constexpr int kRate = 44100;
constexpr float kTau = 6.28318530718f;

std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

// Adds a sine whose pitch glides from f0 to f1, starting at `start`
// seconds, with an instant attack and an exponential decay of `decay` s.
void AddTone(std::vector<float>& s, float start, float f0, float f1, float amp, float decay) {
  float phase = 0;
  const size_t first = static_cast<size_t>(start * kRate);
  const float span = static_cast<float>(s.size() - std::min(first, s.size()));
  for (size_t i = first; i < s.size(); ++i) {
    const float t = static_cast<float>(i - first) / kRate;
    const float f = f0 + (f1 - f0) * static_cast<float>(i - first) / std::max(1.0f, span);
    phase += kTau * f / kRate;
    // A 2 ms attack keeps the onset from clicking.
    const float attack = std::min(1.0f, t / 0.002f);
    s[i] += amp * attack * std::exp(-t / decay) * std::sin(phase);
  }
}

// Adds a burst of filtered noise (a fixed seed: the same sound every run).
void AddNoise(std::vector<float>& s, float start, float amp, float decay, float smoothing) {
  uint32_t state = 0x9E3779B9u;
  float low = 0;
  for (size_t i = static_cast<size_t>(start * kRate); i < s.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    low += (white - low) * smoothing;
    const float t = static_cast<float>(i) / kRate - start;
    s[i] += amp * std::exp(-t / decay) * low;
  }
}

// Fades the last few milliseconds to zero so no clip ends on a step.
void FadeTail(std::vector<float>& s) {
  const size_t n = std::min<size_t>(s.size(), kRate / 200);
  for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

std::vector<float> Click() {
  auto s = Silence(0.06f);
  AddTone(s, 0, 1800, 1500, 0.5f, 0.010f);
  AddTone(s, 0, 2700, 2400, 0.2f, 0.006f);
  return s;
}

std::vector<float> Cut() {
  auto s = Silence(0.16f);
  AddNoise(s, 0, 0.45f, 0.035f, 0.6f);
  AddTone(s, 0, 950, 420, 0.35f, 0.05f);
  return s;
}

std::vector<float> Down() {
  auto s = Silence(0.2f);
  AddTone(s, 0, 240, 90, 0.7f, 0.06f);
  AddNoise(s, 0, 0.15f, 0.01f, 0.2f);
  return s;
}

std::vector<float> DownCoin() {
  auto s = Silence(0.4f);
  AddTone(s, 0, 1568, 1568, 0.32f, 0.10f);
  AddTone(s, 0.06f, 2093, 2093, 0.36f, 0.14f);
  return s;
}

std::vector<float> TapButton() {
  auto s = Silence(0.1f);
  AddTone(s, 0, 880, 860, 0.45f, 0.025f);
  AddTone(s, 0, 1760, 1720, 0.15f, 0.015f);
  return s;
}

std::vector<float> Payment() {
  auto s = Silence(0.7f);
  AddNoise(s, 0, 0.3f, 0.02f, 0.8f);
  AddTone(s, 0.04f, 1318.5f, 1318.5f, 0.3f, 0.12f);
  AddTone(s, 0.16f, 1975.5f, 1975.5f, 0.32f, 0.18f);
  AddTone(s, 0.16f, 2637.0f, 2637.0f, 0.12f, 0.10f);
  return s;
}

// A soft chord whose partials all complete whole cycles in the loop's
// length, under a slow swell that does too, so the loop has no seam.
std::vector<float> Ambience() {
  constexpr float kSeconds = 8.0f;
  auto s = Silence(kSeconds);
  const float partials[] = {110.0f, 164.875f, 220.0f, 277.125f, 329.625f};
  const float amps[] = {0.10f, 0.07f, 0.06f, 0.035f, 0.03f};
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float swell = 0.75f + 0.25f * std::sin(kTau * t / 4.0f);
    float v = 0;
    for (size_t p = 0; p < std::size(partials); ++p) v += amps[p] * std::sin(kTau * partials[p] * t);
    s[i] = v * swell;
  }
  return s;
}

void Add(Platform::AudioClipRegistry& clips, const char* name, std::vector<float> samples, bool fade = true) {
  if (fade) FadeTail(samples);
  Platform::AudioClip clip;
  clip.name = name;
  clip.frequency = kRate;
  clip.channels = 1;
  clip.length = static_cast<float>(samples.size()) / kRate;
  clip.samples = std::move(samples);
  clips.Register(std::move(clip));
}

}  // namespace

void RegisterGameSounds(Platform::AudioClipRegistry& clips) {
  Add(clips, "click", Click());
  Add(clips, "cut", Cut());
  Add(clips, "down", Down());
  Add(clips, "downCoin", DownCoin());
  Add(clips, "tapbutton", TapButton());
  Add(clips, "payment", Payment());
  Add(clips, kShopAmbience, Ambience(), false);
}

}  // namespace Content
