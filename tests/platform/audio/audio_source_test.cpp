/*
 * Checks sound sources, the master volume and the mixer's parameters against an output that
 * records sounds. The fixture registers silent clips of known length and steps the engine in
 * quarter seconds, so the end of a voice follows from clip length and pitch. Sources start voices
 * on the output, while the master gain travels to it separately from the mixer, when a sound
 * starts or a frame ends.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/core/game_object.h"

namespace Platform {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cut = audio().clips().RegisterSilent("cut", 0.5f);
    payment = audio().clips().RegisterSilent("payment", 1.0f);
    go = CreateGameObject("sound");
    source = go->AddComponent<AudioSource>();
    // Puts the clock at 0.25 s before a case begins, which is the start time the first case
    // expects for its sound.
    engine.Tick(0.25f);
  }
  AudioSystem& audio() { return engine.Module<AudioSystem>(); }
  // Asked for on each call because a case replaces the output; a reference kept from before would
  // dangle.
  RecordingAudioOutput& rec() { return *audio().recording(); }
  void Run(double seconds) {
    // Whole ticks only, so pass multiples of 0.25: 3.0 s gives 12 ticks.
    for (int i = 0; i < std::lround(seconds / 0.25); ++i) engine.Tick(0.25f);
  }

  Engine engine;
  const AudioClip* cut = nullptr;
  const AudioClip* payment = nullptr;
  GameObject* go = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayRecordsWhatPlayedAndEndsAfterTheClip) {
  source->clip = FindAudioClip("cut");
  EXPECT_EQ(FindAudioClip("nope"), nullptr);
  source->SetVolume(0.64f);
  source->SetPitch(2.0f);  // half a second of clip in a quarter second
  source->Play();
  ASSERT_EQ(rec().played().size(), 1u);
  const PlayedSound& p = rec().played().back();
  EXPECT_EQ(p.clip, "cut");
  EXPECT_FLOAT_EQ(p.volume, 0.64f);
  EXPECT_FLOAT_EQ(p.pitch, 2.0f);
  EXPECT_DOUBLE_EQ(p.time, 0.25);
  EXPECT_TRUE(source->isPlaying());
  Run(0.25);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndFollowTheSourcesSettings) {
  source->PlayOneShot(payment, 0.8f);
  source->SetPitch(1.2f);
  source->PlayOneShot(payment, 0.8f);
  source->SetMute(true);
  // A muted source still starts a voice, recorded at volume 0. No tick runs between the three
  // calls, so all three are alive when they are counted.
  source->PlayOneShot(cut);
  ASSERT_EQ(rec().played().size(), 3u);
  EXPECT_FLOAT_EQ(rec().played()[0].pitch, 1.0f);
  EXPECT_FLOAT_EQ(rec().played()[0].volume, 0.8f);
  EXPECT_FLOAT_EQ(rec().played()[1].pitch, 1.2f);
  EXPECT_FLOAT_EQ(rec().played()[2].volume, 0.0f);
  EXPECT_EQ(rec().liveVoices(), 3u);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(rec().liveVoices(), 0u);
  source->PlayOneShot(nullptr);
  EXPECT_EQ(rec().played().size(), 3u);
}

TEST_F(AudioSourceTest, PausesHoldVoicesUntilLifted) {
  source->clip = cut;
  source->SetLoop(false);
  source->Play();
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // Four times the length of the clip; a voice that aged while paused would have ended.
  Run(2.0);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying()) << "a paused voice does not age";

  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  Run(2.0);
  EXPECT_TRUE(source->isPlaying()) << "the listener's pause holds every voice";
  AudioListener::SetPause(false);
  // Exactly the clip's half second. It is enough only because the voice starts to age here, after
  // both pauses.
  Run(0.5);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopsPlayOnAndDisablingStops) {
  source->clip = cut;
  source->SetLoop(true);
  source->Play();
  Run(3.0);
  EXPECT_TRUE(source->isPlaying());
  go->SetActive(false);
  EXPECT_EQ(rec().liveVoices(), 0u);
}

TEST(MasterVolume, DecibelsBecomeAFactorFromSilenceToFull) {
  const struct {
    float decibels, gain;
  } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-79.9f, 1.0e-4f}, {-80, 0}, {-200, 0}, {NAN, 0}, {6, 1}};
  for (const auto& c : cases) EXPECT_NEAR(AudioSystem::GainFromDecibels(c.decibels), c.gain, 1e-5f) << c.decibels;
}

TEST_F(AudioSourceTest, TheMasterVolumeReachesTheMixForTheNextSoundAndAtTheFrameEnd) {
  audio().master().SetFloat(AudioSystem::kMasterVolume, -6.0206f);
  source->PlayOneShot(cut, 0.8f);  // started in the same frame as the change
  ASSERT_EQ(rec().played().size(), 1u);
  EXPECT_FLOAT_EQ(rec().played().back().volume, 0.8f) << "the voice keeps its own volume";
  // 0.8 of the voice times 0.5 of the master. The recorded volume stays 0.8, so the two factors
  // can be checked apart.
  EXPECT_NEAR(rec().played().back().output, 0.4f, 1e-5f) << "and reaches the mix at half";

  audio().master().SetFloat(AudioSystem::kMasterVolume, AudioSystem::kSilenceDecibels);
  engine.Tick(0.25f);  // nothing plays: the frame end hands it on
  EXPECT_EQ(rec().masterGain(), 0.0f);
  audio().master().ClearFloat(AudioSystem::kMasterVolume);
  engine.Tick(0.25f);
  EXPECT_EQ(rec().masterGain(), 1.0f) << "no master volume is full volume";
}

TEST_F(AudioSourceTest, ANewOutputStartsAtTheMasterVolumeInForce) {
  audio().master().SetFloat(AudioSystem::kMasterVolume, -20.0f);
  engine.Tick(0.25f);
  audio().SetOutput(std::make_unique<RecordingAudioOutput>());
  // No tick runs after the swap, so the gain has to be handed over by SetOutput itself and not at
  // the next frame end.
  EXPECT_NEAR(rec().masterGain(), 0.1f, 1e-6f);
}

TEST(AudioMixer, NamedParameters) {
  AudioMixer mixer("Master");
  // A value no parameter has here; it shows that a failed GetFloat leaves its argument untouched.
  float v = 7;
  EXPECT_FALSE(mixer.GetFloat("MasterVolume", v));
  EXPECT_EQ(v, 7);
  EXPECT_TRUE(mixer.SetFloat("MasterVolume", -6.02f));
  EXPECT_TRUE(mixer.SetFloat("MasterVolume", -80.0f));
  EXPECT_TRUE(mixer.GetFloat("MasterVolume", v));
  EXPECT_EQ(v, -80.0f);
  // NaN and an empty name are refused, so the map still holds the single parameter with its last
  // good value.
  EXPECT_FALSE(mixer.SetFloat("MasterVolume", NAN));
  EXPECT_FALSE(mixer.SetFloat("", 1.0f));
  EXPECT_EQ(mixer.parameters().size(), 1u);
  // The version moves only when a value really changes, so it can be compared to find out whether
  // anything is new.
  const uint64_t version = mixer.version();
  EXPECT_TRUE(mixer.SetFloat("MasterVolume", -80.0f));
  EXPECT_EQ(mixer.version(), version) << "setting the same value is no change";
  mixer.SetFloat("MasterVolume", -3.0f);
  EXPECT_GT(mixer.version(), version);
}

}  // namespace
}  // namespace Platform
