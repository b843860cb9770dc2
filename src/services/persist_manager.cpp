#include "services/persist_manager.h"

#include "platform/services/progress_stores.h"

namespace TovmarGame::Managers {

void PersistManager::Start() {
  const auto& preferences = Platform::Services::Preferences();
  _soundsEnabled = preferences.GetInt(SoundsEnabledKey, 1) != 0;
  _hapticsEnabled = preferences.GetInt(HapticsEnabledKey, 1) != 0;
}

void PersistManager::SetSoundsEnabled(bool on) {
  _soundsEnabled = on;
  Store(SoundsEnabledKey, on);
}

void PersistManager::SetHapticsEnabled(bool on) {
  _hapticsEnabled = on;
  Store(HapticsEnabledKey, on);
}

// A player's switch survives a killed run: it is committed at once.
void PersistManager::Store(std::string_view key, bool on) {
  Platform::Services::Preferences().SetInt(key, on ? 1 : 0);
  Platform::Services::Flush();
}

}  // namespace TovmarGame::Managers
