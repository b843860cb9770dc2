#pragma once
// The player's settings, kept in the preference store: the sound and
// haptics switches and the master volume.
//
// Owns: the two switches (both on until the stored values are read when the
// scene starts) and the volume (full until then). Stores: "SoundsEnabled"
// and "HapticsEnabled" as 1 or 0, "master_volume" as a float from 0 to 1,
// flushed on every change. Writes: the shared master-volume variable that
// the mixer follows. Listens to: nothing. Raises: nothing.
#include <string_view>

#include "framework/singleton.h"
#include "framework/variables/float_variable.h"

namespace TovmarGame::Managers {

class PersistManager : public Singleton<PersistManager> {
 public:
  static constexpr std::string_view SoundsEnabledKey = "SoundsEnabled";
  static constexpr std::string_view HapticsEnabledKey = "HapticsEnabled";
  static constexpr std::string_view MasterVolumeKey = "master_volume";

  // The variable the master mixer follows (set by the scene; lives with the
  // engine).
  VariablesReferences::FloatVariable* masterVolume = nullptr;

  void Start() override;

  bool SoundsEnabled() const { return _soundsEnabled; }
  void SetSoundsEnabled(bool on);
  bool HapticsEnabled() const { return _hapticsEnabled; }
  void SetHapticsEnabled(bool on);
  // Linear, 0 (silent) to 1 (full).
  float MasterVolume() const { return _masterVolume; }
  // Clamped to [0, 1]; a value that is not a number changes nothing.
  void SetMasterVolume(float volume);

 private:
  static void Store(std::string_view key, bool on);

  bool _soundsEnabled = true;
  bool _hapticsEnabled = true;
  float _masterVolume = 1;
  void PublishVolume();
};

}  // namespace TovmarGame::Managers
