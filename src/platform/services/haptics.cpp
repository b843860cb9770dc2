/*
 * Turns haptic requests into records instead of driving a device. Play chooses between the haptic
 * itself, the plain vibration and nothing; both it and Vibrate end in Record, which stamps the
 * time and counts.
 */
#include "platform/services/haptics.h"

namespace Platform {

const char* ToString(HapticType type) {
  switch (type) {
    case HapticType::Selection: return "Selection";
    case HapticType::Success: return "Success";
    case HapticType::Warning: return "Warning";
    case HapticType::Failure: return "Failure";
    case HapticType::LightImpact: return "LightImpact";
    case HapticType::MediumImpact: return "MediumImpact";
    case HapticType::HeavyImpact: return "HeavyImpact";
    case HapticType::RigidImpact: return "RigidImpact";
    case HapticType::SoftImpact: return "SoftImpact";
    case HapticType::None: return "None";
  }
  return "";
}

void Haptics::Play(HapticType type, bool vibrateFallback) {
  if (type == HapticType::None) return;
  if (supportsHaptics_) {
    Record(type, false);
  } else if (vibrateFallback) {
    Record(type, true);
  }
}

// A plain vibration has no type, so it is recorded as None; Play cannot produce such a record.
void Haptics::Vibrate() { Record(HapticType::None, true); }

void Haptics::Record(HapticType type, bool vibration) {
  const double t = Engine::HasCurrent() ? Engine::Current().time().realtimeSinceStartup : 0.0;
  records_.Next() = {type, vibration, t};
  // Counts on past the size of the ring, and ClearRecords does not reset it.
  ++played_;
}

Haptics& Haptics::Current() { return Engine::Current().Module<Haptics>(); }

}  // namespace Platform
