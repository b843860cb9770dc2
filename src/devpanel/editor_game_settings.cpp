/*
 * Builds the labels of the level list from the level settings and puts them into the dropdown in
 * place of its old options, so filling it twice adds no duplicates.
 */
#include "devpanel/editor_game_settings.h"

#include "levels/level_settings.h"

namespace TovmarGame::Editor {

std::vector<std::string> EditorGameSettings::LevelEntries() {
  std::vector<std::string> entries;
  const auto* settings = Settings::LevelSettings::Current();
  if (!settings) return entries;
  const auto& sorted = settings->sortedLevelPrefabs;
  for (int k = 0; k < settings->totalLevelCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    // With two named templates and a total of 3, k = 2 gives "Level #3 (random)". An empty slot
    // within the list is labelled the same way.
    const std::string name = i < sorted.size() && sorted[i] ? sorted[i]->name : std::string("random");
    entries.push_back("Level #" + std::to_string(k + 1) + " (" + name + ")");
  }
  return entries;
}

void EditorGameSettings::FillLevels() {
  if (!levelsDropdown) return;
  levelsDropdown->ClearOptions();
  levelsDropdown->AddOptions(LevelEntries());
}

}  // namespace TovmarGame::Editor
