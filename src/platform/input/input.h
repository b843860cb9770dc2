#pragma once
// What game code reads: the current engine's input state for this frame.
// A thin static facade over InputModule, in the engine's casing.
#include <string_view>

#include "platform/input/input_module.h"

namespace Platform {

class Input {
 public:
  static InputModule& module();

  static bool touchSupported();
  static int touchCount();
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& touches();

  static Vector2 mousePosition();
  static Vector2 mouseScrollDelta();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // By name ("a", "space", "escape", "7"); an unknown name reads as false.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool anyKeyDown();

  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  static const std::string& inputString();
};

}  // namespace Platform
