#include "persistence/save_system.h"

#include "platform/services/progress_stores.h"

namespace Game::Scripts::Play {

namespace {
// The key of a read or write, built in place: the merge grid reads its
// steps on every merge. Plain concatenation, no separator and no escaping:
// the keys are the ones earlier builds wrote, and a player's progress must
// keep reading back.
std::string_view KeyIn(std::string& scratch, std::string_view id, std::string_view suffix) {
  scratch.assign(id);
  scratch += suffix;
  return scratch;
}
std::string g_keyScratch;
}  // namespace

float SaveSystem::GetFloatDegree(std::string_view id) const {
  return Platform::Services::Preferences().GetFloat(KeyIn(g_keyScratch, id, FloatSuffix), 0);
}

void SaveSystem::SetFloatDegree(std::string_view id, float value) {
  Platform::Services::Preferences().SetFloat(KeyIn(g_keyScratch, id, FloatSuffix), value);
  Platform::Services::Flush();
}

int SaveSystem::GetUnitDegree(std::string_view id) const {
  return Platform::Services::Preferences().GetInt(KeyIn(g_keyScratch, id, UnitSuffix), 0);
}

void SaveSystem::SetUnitDegree(std::string_view id, int value) {
  Platform::Services::Preferences().SetInt(KeyIn(g_keyScratch, id, UnitSuffix), value);
  Platform::Services::Flush();
}

}  // namespace Game::Scripts::Play
