/*
 * Answers each touch query from the platform when it supports touch, otherwise from the touch
 * simulated with the mouse. The simulated touch is recomputed once per frame, so the count, the
 * single touch and the list agree within a frame.
 */
#include "framework/input/universal_input.h"

#include "framework/input/simulate_touch_with_mouse.h"
#include "platform/input/input.h"

namespace TovmarGame::Utilities {

using Platform::Input;

bool UniversalInput::TouchSupported() { return Input::touchSupported(); }

// The reference leads to the shared simulator's own touch, which changes in later frames; copy it
// to keep it.
const std::optional<Platform::Touch>& UniversalInput::FakeTouch() {
  return SimulateTouchWithMouse::Instance().FakeTouch();
}

int UniversalInput::touchCount() {
  if (TouchSupported()) return Input::touchCount();
  return FakeTouch() ? 1 : 0;
}

Platform::Touch UniversalInput::GetTouch(int index) {
  if (TouchSupported()) return Input::GetTouch(index);
  if (const auto& fake = FakeTouch()) return *fake;
  // A loop bounded by touchCount() does not get here, as the count is then 0.
  Platform::Touch none;
  none.phase = Platform::TouchPhase::Canceled;
  return none;
}

const std::vector<Platform::Touch>& UniversalInput::Touches() {
  if (TouchSupported()) return Input::touches();
  // Reused every frame, so reading touches allocates nothing.
  static std::vector<Platform::Touch> simulated;
  // Earlier callers hold a reference to this same vector, so their list is rewritten too.
  simulated.clear();
  if (const auto& fake = FakeTouch()) simulated.push_back(*fake);
  return simulated;
}

bool UniversalInput::GetButton(std::string_view buttonName) { return Input::GetButton(buttonName); }
bool UniversalInput::GetButtonDown(std::string_view buttonName) { return Input::GetButtonDown(buttonName); }
bool UniversalInput::GetButtonUp(std::string_view buttonName) { return Input::GetButtonUp(buttonName); }
bool UniversalInput::GetMouseButton(int button) { return Input::GetMouseButton(button); }
bool UniversalInput::GetMouseButtonDown(int button) { return Input::GetMouseButtonDown(button); }
bool UniversalInput::GetMouseButtonUp(int button) { return Input::GetMouseButtonUp(button); }

}  // namespace TovmarGame::Utilities
