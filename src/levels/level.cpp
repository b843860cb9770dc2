/*
 * Takes a level from its start to its first touch, then leaves the later states to the level
 * manager, to which it forwards the end of the level.
 */
#include "levels/level.h"

#include "levels/level_manager.h"

namespace TovmarGame::Managers {

void Level::Start() {
  state = State::NotLoaded;
  // The player is found before the event goes out, so listeners of onLevelLoad can already use
  // player() and see the state Loaded.
  _player = GetComponentInChildren<Player>();
  state = State::Loaded;
  LevelEvents::Raise(levelEvents.onLevelLoad);
}

void Level::OnFirstTouch() {
  // Later touches find another state than Loaded, so onLevelStart is raised once per start.
  if (state != State::Loaded) return;
  state = State::Started;
  LevelEvents::Raise(levelEvents.onLevelStart);
}

void Level::OnLevelBeforeSuccess() { LevelManager::Instance()->SuccessCurrentLevel(); }

void Level::OnLevelBeforeFail() { LevelManager::Instance()->FailCurrentLevel(); }

const char* ToString(Level::State state) {
  switch (state) {
    case Level::State::NotLoaded: return "NotLoaded";
    case Level::State::Loaded: return "Loaded";
    case Level::State::Started: return "Started";
    case Level::State::BeforeSuccess: return "BeforeSuccess";
    case Level::State::Succeed: return "Succeed";
    case Level::State::BeforeFail: return "BeforeFail";
    case Level::State::Failed: return "Failed";
  }
  return "";
}

}  // namespace TovmarGame::Managers
