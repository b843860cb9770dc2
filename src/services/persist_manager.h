#pragma once
// The player's sound and haptics switches, kept in the preference store.
//
// Owns: the two switches (both on until the stored values are read when the
// scene starts). Stores: "SoundsEnabled" and "HapticsEnabled" as 1 or 0,
// flushed on every change. Listens to: nothing. Raises: nothing.
#include <string_view>

#include "framework/singleton.h"

namespace TovmarGame::Managers {

class PersistManager : public Singleton<PersistManager> {
 public:
  static constexpr std::string_view SoundsEnabledKey = "SoundsEnabled";
  static constexpr std::string_view HapticsEnabledKey = "HapticsEnabled";

  void Start() override;

  bool SoundsEnabled() const { return _soundsEnabled; }
  void SetSoundsEnabled(bool on);
  bool HapticsEnabled() const { return _hapticsEnabled; }
  void SetHapticsEnabled(bool on);

 private:
  static void Store(std::string_view key, bool on);

  bool _soundsEnabled = true;
  bool _hapticsEnabled = true;
};

}  // namespace TovmarGame::Managers
