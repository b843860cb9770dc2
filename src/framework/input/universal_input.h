#pragma once
// Touches for game code, the same on touch screens and with a mouse: the
// platform's touches where it has touch input, else the one synthetic touch
// of SimulateTouchWithMouse. Buttons pass straight to the platform input.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/input/touch.h"

namespace TovmarGame::Utilities {

class UniversalInput {
 public:
  static bool TouchSupported();
  static const std::optional<Platform::Touch>& FakeTouch();
  static int touchCount();
  // Without touch input the index is ignored; with no synthetic touch the
  // result is a cancelled touch rather than a fresh press.
  static Platform::Touch GetTouch(int index);
  static const std::vector<Platform::Touch>& Touches();

  static bool GetButton(std::string_view buttonName);
  static bool GetButtonDown(std::string_view buttonName);
  static bool GetButtonUp(std::string_view buttonName);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
};

}  // namespace TovmarGame::Utilities
