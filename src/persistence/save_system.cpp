#include "persistence/save_system.h"

#include "platform/services/progress_stores.h"

namespace Game::Scripts::Play {

// Plain concatenation, no separator and no escaping: the keys are the ones
// earlier builds wrote, and a player's progress must keep reading back.
std::string SaveSystem::FloatDegreeKey(std::string_view id) {
  std::string key(id);
  key += FloatSuffix;
  return key;
}

std::string SaveSystem::UnitDegreeKey(std::string_view id) {
  std::string key(id);
  key += UnitSuffix;
  return key;
}

float SaveSystem::GetFloatDegree(std::string_view id) const {
  return Platform::Services::Preferences().GetFloat(FloatDegreeKey(id), 0);
}

void SaveSystem::SetFloatDegree(std::string_view id, float value) {
  Platform::Services::Preferences().SetFloat(FloatDegreeKey(id), value);
  Platform::Services::Flush();
}

int SaveSystem::GetUnitDegree(std::string_view id) const {
  return Platform::Services::Preferences().GetInt(UnitDegreeKey(id), 0);
}

void SaveSystem::SetUnitDegree(std::string_view id, int value) {
  Platform::Services::Preferences().SetInt(UnitDegreeKey(id), value);
  Platform::Services::Flush();
}

}  // namespace Game::Scripts::Play
