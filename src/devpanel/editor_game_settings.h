#pragma once
// The developer panel's game page: the level list from which any level is
// loaded. Entry k is what LevelManager::LoadLevel(k) creates: "Level #k+1"
// with the name of that template in the order in force, or "random" past
// its end.
//
// Owns nothing. Reads: the level settings. Writes: levelsDropdown's options.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/dropdown.h"

namespace TovmarGame::Editor {

class RangeInputField;

class EditorGameSettings : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Dropdown> levelsDropdown;

  // One entry per level template (totalLevelCount); none without settings.
  static std::vector<std::string> LevelEntries();
  // Replaces the dropdown's options with LevelEntries().
  void FillLevels();

  void Start() override { FillLevels(); }
  void GetProperties() {}
  void SetProperties() {}
  void OnRangeInputFieldChanged(RangeInputField*) {}
  void OnToggleValueChanged(bool) {}
};

}  // namespace TovmarGame::Editor
