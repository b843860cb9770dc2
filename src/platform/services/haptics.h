#pragma once
// The device's haptics: a haptic of a type, or the plain vibration where the
// device has no fine haptics. The desktop has neither, so every request is
// recorded (the last kKeptRecords) for tests and the developer console.
//
// Owns: the record. Listens to: nothing. Raises: nothing.
#include <cstddef>

#include "platform/core/engine.h"
#include "platform/core/kept_ring.h"

namespace Platform {

// Values are the haptics package's own.
enum class HapticType : int {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = 9,
};

const char* ToString(HapticType type);

struct HapticRecord {
  HapticType type;
  bool vibration;  // played as the plain vibration fallback
  double time;     // real seconds since the run started
};

class Haptics : public EngineModule {
 public:
  static constexpr size_t kKeptRecords = 256;

  // A haptic of this type; where the device lacks fine haptics it falls back
  // to the plain vibration when allowed, else nothing plays. None plays
  // nothing and is not recorded.
  void Play(HapticType type, bool vibrateFallback = true);
  void Vibrate();

  // Desktop default: fine haptics present (each type recorded as itself).
  void SetSupportsHaptics(bool on) { supportsHaptics_ = on; }
  bool supportsHaptics() const { return supportsHaptics_; }

  const KeptRing<HapticRecord, kKeptRecords>& records() const { return records_; }
  size_t playedCount() const { return played_; }
  void ClearRecords() { records_.clear(); }

  static Haptics& Current();

 private:
  void Record(HapticType type, bool vibration);
  KeptRing<HapticRecord, kKeptRecords> records_;
  size_t played_ = 0;
  bool supportsHaptics_ = true;
};

}  // namespace Platform
