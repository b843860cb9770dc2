/*
 * Checks the mixer's arithmetic by pulling buffers from it by hand and comparing single samples.
 * Mix returns interleaved stereo, so frame f sits at out[2 * f] and out[2 * f + 1]. Voices keep
 * their position between calls, which makes the number of frames mixed so far part of each
 * expected value.
 */
#include "platform/backends/sdl/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <vector>

namespace Platform::Sdl {
namespace {

// A ramp clip at the mixer's own rate: sample i is i / 100.
AudioClip Ramp(int frames, int rate) {
  AudioClip c;
  c.name = "ramp";
  c.frequency = rate;
  for (int i = 0; i < frames; ++i) c.samples.push_back(static_cast<float>(i) / 100.0f);
  c.length = static_cast<float>(frames) / static_cast<float>(rate);
  return c;
}

class SdlAudioOutputTest : public ::testing::Test {
 protected:
  std::vector<float> Mix(int frames) {
    // The buffer starts at 9.0, a value no mix gives, so a sample the mixer failed to write would
    // show.
    std::vector<float> out(static_cast<size_t>(frames) * 2, 9.0f);
    mixer->Mix(out.data(), frames);
    return out;
  }
  // The mixer and the ramp share a rate of 1000, so at pitch 1 each output frame takes one clip
  // sample.
  std::unique_ptr<SdlAudioOutput> mixer = SdlAudioOutput::Detached(1000);
  AudioClip ramp = Ramp(10, 1000);
};

TEST_F(SdlAudioOutputTest, VoicesMixWithVolumeOnBothChannelsAndEndWithTheirClip) {
  const VoiceId v = mixer->Play(ramp, {0.5f, 1.0f, false});
  // The clip has 10 frames, so frames 10 and 11 run past its end.
  auto out = Mix(12);
  EXPECT_FLOAT_EQ(out[2 * 4], 0.04f * 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 4 + 1], 0.04f * 0.5f) << "mono clips play on both channels";
  EXPECT_FLOAT_EQ(out[2 * 11], 0.0f) << "silence after the end";
  EXPECT_FALSE(mixer->IsAlive(v));
}

TEST_F(SdlAudioOutputTest, TheMasterGainScalesTheSumAndGlidesOverOneBuffer) {
  AudioClip one;
  one.name = "one";
  one.frequency = 1000;
  one.samples.assign(100, 0.5f);
  one.length = 0.1f;
  mixer->Play(one, {1.0f, 1.0f, true});
  mixer->Play(one, {1.0f, 1.0f, true});  // two voices: 1.0 before the gain
  mixer->SetMasterGain(0.5f);
  auto out = Mix(4);
  // The gain falls from 1 to 0.5 over 4 frames in steps of 0.125: 0.875, 0.75, 0.625, 0.5.
  EXPECT_FLOAT_EQ(out[0], 1.0f * 0.875f) << "the first frame is a step of the glide from full";
  EXPECT_FLOAT_EQ(out[2 * 3], 0.5f) << "the buffer ends at the new gain";
  out = Mix(4);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 3 + 1], 0.5f);
  mixer->SetMasterGain(0.0f);
  // This buffer is spent on the glide down; only the next one is silent throughout.
  Mix(4);
  EXPECT_FLOAT_EQ(Mix(4)[5], 0.0f) << "silence";
  // A NaN must not stick in the gain, or the next value could not bring the sound back.
  mixer->SetMasterGain(NAN);
  mixer->SetMasterGain(7.0f);  // never louder than full
  Mix(4);
  EXPECT_FLOAT_EQ(Mix(4)[0], 1.0f);
}

TEST_F(SdlAudioOutputTest, PitchIsPlaybackSpeedAndLoopsWrapAround) {
  const VoiceId fast = mixer->Play(ramp, {1.0f, 2.0f, false});
  auto out = Mix(6);
  EXPECT_FLOAT_EQ(out[2 * 1], 0.02f) << "pitch 2 skips every other frame";
  EXPECT_FALSE(mixer->IsAlive(fast)) << "and ends in half the time";

  const VoiceId loop = mixer->Play(ramp, {1.0f, 1.0f, true});
  out = Mix(13);
  // Frame 12 of a 10-frame loop is sample 2, so 0.02. The fast voice has ended and adds nothing.
  EXPECT_FLOAT_EQ(out[2 * 12], 0.02f);
  EXPECT_TRUE(mixer->IsAlive(loop));
  mixer->Stop(loop);
  EXPECT_FALSE(mixer->IsAlive(loop));
}

TEST_F(SdlAudioOutputTest, PausesHoldVoicesInPlace) {
  const VoiceId v = mixer->Play(ramp, {1.0f, 1.0f, false});
  Mix(3);
  mixer->SetGlobalPause(true);
  EXPECT_FLOAT_EQ(Mix(4)[0], 0.0f);
  mixer->SetGlobalPause(false);
  mixer->SetPaused(v, true);
  EXPECT_FLOAT_EQ(Mix(4)[0], 0.0f);
  EXPECT_TRUE(mixer->IsAlive(v)) << "a paused voice is still alive";
  mixer->SetPaused(v, false);
  // Three frames used samples 0 to 2, so the next is sample 3. Neither kind of pause may move the
  // position on.
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.03f) << "resumes where it held";
}

TEST_F(SdlAudioOutputTest, ClipsWithoutSamplesAndLoudMixesAreSafe) {
  AudioClip silent;
  silent.name = "silent";
  silent.length = 1;
  EXPECT_FALSE(mixer->IsAlive(mixer->Play(silent, {})));
  AudioClip loud = Ramp(4, 1000);
  for (float& s : loud.samples) s = 0.9f;
  for (int i = 0; i < 3; ++i) mixer->Play(loud, {1, 1, false});
  // Three voices at 0.9 sum to 2.7, which is cut to 1.0.
  EXPECT_FLOAT_EQ(Mix(2)[0], 1.0f) << "clamped, not wrapped";
  // The voices loop, so none ends by itself to make room for the five beyond the limit.
  for (size_t i = 0; i < SdlAudioOutput::kMaxVoices + 5; ++i) mixer->Play(ramp, {1, 1, true});
  EXPECT_LE(mixer->liveVoices(), SdlAudioOutput::kMaxVoices);
}

}  // namespace
}  // namespace Platform::Sdl
