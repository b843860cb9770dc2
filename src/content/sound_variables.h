#pragma once
// The shared variables of the run's sound: the player's master volume
// (linear, 0 to 1), which the settings panel's slider sets through the
// player settings and the volume setter turns into the master mixer's
// decibels every frame. They live as long as the engine, like assets.
//
// Owns the variables. Raises nothing.
#include "framework/variables/float_variable.h"
#include "platform/core/engine.h"

namespace Content {

class SoundVariables : public Platform::EngineModule {
 public:
  TovmarGame::VariablesReferences::FloatVariable masterVolume{1.0f};

  static SoundVariables& Current() { return Platform::Engine::Current().Module<SoundVariables>(); }
};

}  // namespace Content
