/*
 * Checks the two conversions behind the audio setters as plain functions, then runs both
 * components in an engine against one mixer. In that last test both follow the same shared
 * variable, so one write to it has to show up in two mixer parameters after the next tick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "services/audio_parameter_setter.h"
#include "services/audio_volume_setter.h"

namespace {

using TovmarGame::UIElements::AudioParameterSetter;
using TovmarGame::UIElements::AudioVolumeSetter;

TEST(AudioVolumeSetterTest, LinearVolumeBecomesDecibels) {
  const struct {
    float linear;
    // The value is 20 * log10(linear): 0.5 gives -6.0206 and 0.1 gives -20. Zero and negative
    // numbers have no usable logarithm, so they land on the floor of -80.
    float decibels;
  } cases[] = {{1.0f, 0.0f}, {0.5f, -6.0206f}, {0.0f, -80.0f}, {-0.3f, -80.0f}, {0.1f, -20.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.linear);
    EXPECT_NEAR(AudioVolumeSetter::Decibels(c.linear), c.decibels, 1e-3f);
  }
}

TEST(AudioParameterSetterTest, TheVariablesPlaceInTheRangeIsClampedAndAnEmptyRangeIsZero) {
  const struct {
    float v, a, b, t;
  } cases[] = {{5, 0, 10, 0.5f}, {-2, 0, 10, 0}, {12, 0, 10, 1}, {3, 3, 3, 0}, {7, 10, 0, 0.3f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_NEAR(AudioParameterSetter::Normalised(c.v, c.a, c.b), c.t, 1e-6f);
  }
}

TEST(AudioSettersTest, BothSetTheirMixerParameterEveryFrame) {
  Platform::Engine engine;
  engine.SetActiveScene(engine.CreateScene("Game"));
  Platform::AudioMixer mixer("Master");
  TovmarGame::VariablesReferences::FloatVariable music;
  music.value = 0.5f;

  Platform::GameObject* go = engine.activeScene()->CreateGameObject("Audio");
  auto* volume = go->AddComponent<AudioVolumeSetter>();
  volume->mixer = &mixer;
  volume->parameterName = "MusicVolume";
  volume->variable.useConstant = false;
  volume->variable.variable = &music;
  auto* cutoff = go->AddComponent<AudioParameterSetter>();
  cutoff->mixer = &mixer;
  cutoff->parameterName = "Cutoff";
  cutoff->variable.useConstant = false;
  cutoff->variable.variable = &music;
  cutoff->min = 0;
  cutoff->max = 2;
  // The curve gets the clamped place, not the raw value: 0.5 in the range 0 to 2 is 0.25 and gives
  // 250, and 1 is 0.5 and gives 500.
  cutoff->curve = [](float t) { return 1000 * t; };

  engine.Tick(0.02f);
  float value = 0;
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
  EXPECT_NEAR(value, -6.0206f, 1e-3f);
  ASSERT_TRUE(mixer.GetFloat("Cutoff", value));
  EXPECT_FLOAT_EQ(value, 250);

  music.value = 1;
  engine.Tick(0.02f);
  ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
  EXPECT_NEAR(value, 0.0f, 1e-6f);
  ASSERT_TRUE(mixer.GetFloat("Cutoff", value));
  EXPECT_FLOAT_EQ(value, 500);
}

}  // namespace
