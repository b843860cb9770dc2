/*
 * Loads the settings into memory at Start and answers reads from there, so the store is read once
 * per start. Setters update the memory copy first, then write the store and flush it. A volume
 * change is also published to the shared variable, which is optional.
 */
#include "services/persist_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/services/progress_stores.h"

namespace TovmarGame::Managers {

void PersistManager::Start() {
  const auto& preferences = Platform::Services::Preferences();
  _soundsEnabled = preferences.GetInt(SoundsEnabledKey, 1) != 0;
  _hapticsEnabled = preferences.GetInt(HapticsEnabledKey, 1) != 0;
  // A damaged or hand-edited value is read as the nearest sound one.
  const float stored = preferences.GetFloat(MasterVolumeKey, 1.0f);
  // NaN needs its own test because std::clamp would pass it through; otherwise 1.7 becomes 1 and
  // -0.2 becomes 0.
  _masterVolume = std::isnan(stored) ? 1.0f : std::clamp(stored, 0.0f, 1.0f);
  PublishVolume();
}

void PersistManager::SetMasterVolume(float volume) {
  if (std::isnan(volume)) return;
  const float next = std::clamp(volume, 0.0f, 1.0f);
  // An unchanged volume stops here, which spares a publish and a flush; 1.5 on a full volume
  // clamps to 1 and ends the same way.
  if (next == _masterVolume) return;
  _masterVolume = next;
  PublishVolume();
  Platform::Services::Preferences().SetFloat(MasterVolumeKey, next);
  Platform::Services::Flush();
}

void PersistManager::PublishVolume() {
  if (masterVolume) masterVolume->SetValue(_masterVolume);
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
