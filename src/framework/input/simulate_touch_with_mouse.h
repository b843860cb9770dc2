#pragma once
// One synthetic touch made from the left mouse button, for machines
// without touch input. Owns that touch; recomputes it once per frame, so
// every read within a frame sees the same touch.
#include <cstdint>
#include <optional>

#include "platform/core/math.h"
#include "platform/input/touch.h"

namespace TovmarGame::Utilities {

class SimulateTouchWithMouse {
 public:
  static SimulateTouchWithMouse& Instance();

  // Refreshes, then gives the touch (absent while the button is not involved).
  const std::optional<Platform::Touch>& FakeTouch();

  // Forgets the last frame seen (a new engine starts its frames at 1 again).
  void Reset();

 private:
  void Refresh();

  float _lastUpdateTime = -1;
  uint64_t _lastUpdateFrame = 0;
  Platform::Vector3 _prevMousePos{0, 0, 0};
  std::optional<Platform::Touch> _fakeTouch;
};

}  // namespace TovmarGame::Utilities
