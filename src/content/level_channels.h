#pragma once
// The level-flow channels of the run: seven channel assets that every level
// template points at and the level listeners (menu, analytics, haptics,
// input) register with. They live as long as the engine, like assets.
//
// Owns the channels. Raises nothing itself.
#include "framework/events/base_event.h"
#include "levels/level_events.h"
#include "platform/core/engine.h"

namespace Content {

class LevelChannels : public Platform::EngineModule {
 public:
  using GameEvent = TovmarGame::EventBroadcastSystem::Events::GameEvent;

  GameEvent onLevelLoad;
  GameEvent onLevelUnload;
  GameEvent onLevelStart;
  GameEvent onLevelSuccess;
  GameEvent onLevelBeforeSuccess;
  GameEvent onLevelFail;
  GameEvent onLevelBeforeFail;

  TovmarGame::Managers::LevelEvents Events() {
    return {&onLevelLoad,          &onLevelUnload, &onLevelStart,     &onLevelSuccess,
            &onLevelBeforeSuccess, &onLevelFail,   &onLevelBeforeFail};
  }

  static LevelChannels& Current() { return Platform::Engine::Current().Module<LevelChannels>(); }
};

}  // namespace Content
