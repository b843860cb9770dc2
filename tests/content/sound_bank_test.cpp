/*
 * Plays no audio: it reads each registered clip's samples to check length, loudness and, for the
 * ambience, a smooth loop.
 */
#include "content/sound_bank.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_clip_registry.h"

namespace Content {
namespace {

TEST(SoundBankTest, EveryNameTheGamePlaysIsASoundWithinRange) {
  Platform::AudioClipRegistry clips;
  RegisterGameSounds(clips);
  for (const char* name : {"click", "cut", "down", "downCoin", "tapbutton", "payment", kShopAmbience}) {
    const Platform::AudioClip* c = clips.Find(name);
    ASSERT_NE(c, nullptr) << name;
    ASSERT_FALSE(c->samples.empty()) << name;
    // Length must agree with the data: 22050 samples at a frequency of 44100 make 0.5 s.
    EXPECT_NEAR(c->length, static_cast<float>(c->samples.size()) / c->frequency, 1e-4f) << name;
    float peak = 0;
    for (float s : c->samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 1.0f) << name;
    // The floor catches a clip that has samples but is practically silent.
    EXPECT_GT(peak, 0.05f) << name << " is audible";
  }
  const auto& amb = clips.Find(kShopAmbience)->samples;
  EXPECT_LT(std::fabs(amb.back() - amb.front()), 0.02f) << "the ambience loops without a step";
}

}  // namespace
}  // namespace Content
