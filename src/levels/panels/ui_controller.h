#pragma once
// Writes the level number on the game panel whenever a level loads.
//
// Owns: nothing. Reads: the level manager's displayed number. Listens to:
// the level-load channel (OnLevelLoad, bound in the scene). Raises: nothing.
#include "platform/core/component.h"

namespace TovmarGame::UI {

class UIController : public Platform::Component {
 public:
  static constexpr const char* kLevelPrefix = "LEVEL ";

  void OnLevelLoad();
  void UpdateLevelIndex(int displayingLevelIndex);
};

}  // namespace TovmarGame::UI
