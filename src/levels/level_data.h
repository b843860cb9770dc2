#pragma once
// Level progress as a plain record. The level manager keeps the same three
// values in its own fields (and in the preference store), not in this.
namespace TovmarGame::Managers {

struct LevelData {
  int currentLevelIndex = 0;
  int displayLevelIndex = 1;
  bool isLevelRandomly = false;
};

}  // namespace TovmarGame::Managers
