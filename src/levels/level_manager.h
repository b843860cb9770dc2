#pragma once
// Chooses, creates and advances the level: the template of the stored
// index (the fixed order first, then random templates), the index and the
// displayed number in the preference store, and the current level's state
// changes, each raised on the level's channel only when it changes the state.
//
// Owns: the current level's object (one at a time; the old one is destroyed
// before the next is created). Reads: LevelSettings, with the remote order
// applied at start. Stores: "CurrentLevelIndex" (flushed on every load) and
// "DisplayingLevel" (flushed on every next level).
#include <string_view>

#include "framework/singleton.h"
#include "levels/level.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace TovmarGame::Settings {
class LevelSettings;
}

namespace TovmarGame::Managers {

class LevelManager : public Singleton<LevelManager> {
 public:
  static constexpr std::string_view CurrentLevelIndexKey = "CurrentLevelIndex";
  static constexpr std::string_view DisplayingLevelKey = "DisplayingLevel";

  bool IsLevelRandomly() const { return _isLevelRandomly; }
  Level* CurrentLevel() const { return _currentLevel.get(); }
  int CurrentLevelIdx() const { return _currentLevelIdx; }
  int DisplayingLevelIdx() const { return _displayingLevelIdx; }

  void Start() override;

  void LoadLevel(int levelIdx);
  void RestartCurrentLevel();
  void LoadNextLevel();

  void StartCurrentLevelBeforeSuccess();
  void StartCurrentLevelBeforeFail();
  void SuccessCurrentLevel();
  void FailCurrentLevel();
  Platform::Routine FinishLevelAfter(float delay, Level::State newState);

 private:
  bool _isLevelRandomly = false;
  Platform::Ref<Level> _currentLevel;
  int _currentLevelIdx = 0;
  int _displayingLevelIdx = 1;
  Settings::LevelSettings* _levelSettings = nullptr;
};

}  // namespace TovmarGame::Managers
