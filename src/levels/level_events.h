#pragma once
// The channels a level announces its flow on. They are run-long channel
// assets owned by the scene's content; a level only points at them, and a
// channel left unset is simply not raised.
#include "framework/events/base_event.h"

namespace TovmarGame::Managers {

struct LevelEvents {
  using GameEvent = EventBroadcastSystem::Events::GameEvent;

  GameEvent* onLevelLoad = nullptr;
  GameEvent* onLevelUnload = nullptr;
  GameEvent* onLevelStart = nullptr;
  GameEvent* onLevelSuccess = nullptr;
  GameEvent* onLevelBeforeSuccess = nullptr;
  GameEvent* onLevelFail = nullptr;
  GameEvent* onLevelBeforeFail = nullptr;

  static void Raise(GameEvent* channel) {
    if (channel) channel->Raise();
  }
};

}  // namespace TovmarGame::Managers
