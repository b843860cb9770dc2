#pragma once
// Plays haptic feedback, at most one every 0.1 s of game time and only while
// the player's haptics switch is on, and the click sound of the panels.
//
// Owns: when the last haptic played. Reads: the player's switches
// (PersistManager). Listens to: the level-success and level-fail channels
// (bound in the scene). Raises: haptics of the device.
#include "framework/singleton.h"
#include "platform/services/haptics.h"

namespace TovmarGame::Managers {

using HapticType = Platform::HapticType;

class FeedbackManager : public Singleton<FeedbackManager> {
 public:
  static constexpr const char* kClickSound = "click";

  // Devices without fine haptics fall back to the plain vibration.
  bool isRegularVibrateDefault = true;

  void GenerateHaptic(HapticType type);
  void PlaySound();

  void OnLevelSuccess() { GenerateHaptic(HapticType::Success); }
  void OnLevelFail() { GenerateHaptic(HapticType::Failure); }
  void OnEnemyTakeDamage() { GenerateHaptic(HapticType::LightImpact); }
  void OnEnemyKill() { GenerateHaptic(HapticType::MediumImpact); }
  void OnPlayerTakeDamage() { GenerateHaptic(HapticType::MediumImpact); }

 private:
  double _lastHapticTime = 0;  // game seconds
  float _hapticDelay = 0.1f;
};

}  // namespace TovmarGame::Managers
