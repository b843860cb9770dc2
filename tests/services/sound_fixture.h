/*
 * Builds the scene shared by the sound, feedback and persistence tests. SetUp ends with one tick,
 * so the managers have had their first frame before a test body starts. A test then calls a
 * manager, steps time with Frames and reads what reached the recording output.
 */
#pragma once
// An engine with the player's switches, a sound manager holding a few named
// sounds on the recording output, and a feedback manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "services/feedback_manager.h"
#include "services/persist_manager.h"
#include "services/sound_manager.h"

namespace ServicesTesting {

class SoundFixture : public ::testing::Test {
 protected:
  using PersistManager = TovmarGame::Managers::PersistManager;
  using SoundManager = TovmarGame::Managers::SoundManager;
  using FeedbackManager = TovmarGame::Managers::FeedbackManager;

  void SetUp() override {
    engine_ = std::make_unique<Platform::Engine>();
    scene_ = engine_->CreateScene("Game");
    engine_->SetActiveScene(scene_);
    auto& clips = Platform::AudioSystem::Current().clips();
    Platform::GameObject* go = scene_->CreateGameObject("SoundManager");
    sound_ = go->AddComponent<SoundManager>();
    sound_->_audioSource = scene_->CreateGameObject("Sounds", go->transform())->AddComponent<Platform::AudioSource>();
    // Pinch sounds have a source of their own, so raising its pitch leaves the other sounds
    // unchanged.
    sound_->_pinchAudioSource =
        scene_->CreateGameObject("PinchSounds", go->transform())->AddComponent<Platform::AudioSource>();
    // The last value marks a sound that is held back while the shop is shown; here that is "cut"
    // alone.
    sound_->sounds = {{"click", clips.RegisterSilent("click", 0.1f), false},
                      {"cut", clips.RegisterSilent("cut", 0.1f), true},
                      {"tapbutton", clips.RegisterSilent("tapbutton", 0.1f), false}};
    persist_ = scene_->CreateGameObject("PersistManager")->AddComponent<PersistManager>();
    feedback_ = scene_->CreateGameObject("FeedbackManager")->AddComponent<FeedbackManager>();
    Frames(1);
  }
  void TearDown() override { engine_.reset(); }

  // At normal time scale, 20 default steps make one second of game time. Another step length
  // imitates another frame rate.
  void Frames(int count, float dt = 0.05f) {
    for (int i = 0; i < count; ++i) engine_->Tick(dt);
  }
  // This is the live record, not a copy, so sounds played later appear in it as well.
  const Platform::RecordingAudioOutput::Record& Played() { return Platform::AudioSystem::Current().recording()->played(); }
  std::vector<std::string> PlayedNames() {
    std::vector<std::string> names;
    for (const auto& p : Played()) names.push_back(p.clip);
    return names;
  }

  std::unique_ptr<Platform::Engine> engine_;
  // These pointers own nothing: they lead into the engine's scene and must not be used once
  // TearDown has dropped it.
  Platform::Scene* scene_ = nullptr;
  SoundManager* sound_ = nullptr;
  PersistManager* persist_ = nullptr;
  FeedbackManager* feedback_ = nullptr;
};

}  // namespace ServicesTesting
