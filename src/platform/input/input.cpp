/*
 * Answers game code's input queries by handing each one to the InputModule of the current engine.
 * The module is looked up anew on every call, so nothing is cached here and a change of current
 * engine takes effect with the next query. Key queries by name first become a KeyCode and then go
 * through the KeyCode overload.
 */
#include "platform/input/input.h"

namespace Platform {

namespace {
// Shared by the three name overloads. read runs only when the name maps to a key, so an unknown
// name gives false without asking the module.
template <class F>
bool ByName(std::string_view name, F&& read) {
  const auto key = KeyCodeFromName(name);
  return key && read(*key);
}
}  // namespace

InputModule& Input::module() { return Engine::Current().Module<InputModule>(); }

bool Input::touchSupported() { return module().touchSupported(); }
int Input::touchCount() { return module().touchCount(); }
const Touch& Input::GetTouch(int index) { return module().GetTouch(index); }
const std::vector<Touch>& Input::touches() { return module().touches(); }

Vector2 Input::mousePosition() { return module().mousePosition(); }
Vector2 Input::mouseScrollDelta() { return module().mouseScrollDelta(); }
bool Input::GetMouseButton(int button) { return module().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return module().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return module().GetMouseButtonUp(button); }

bool Input::GetKey(KeyCode key) { return module().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return module().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return module().GetKeyUp(key); }
bool Input::GetKey(std::string_view name) {
  // k is a KeyCode, so this picks the KeyCode overload and does not call itself again.
  return ByName(name, [](KeyCode k) { return GetKey(k); });
}
bool Input::GetKeyDown(std::string_view name) {
  return ByName(name, [](KeyCode k) { return GetKeyDown(k); });
}
bool Input::GetKeyUp(std::string_view name) {
  return ByName(name, [](KeyCode k) { return GetKeyUp(k); });
}
bool Input::anyKeyDown() { return module().anyKeyDown(); }

bool Input::GetButton(std::string_view name) { return module().GetButton(name); }
bool Input::GetButtonDown(std::string_view name) { return module().GetButtonDown(name); }
bool Input::GetButtonUp(std::string_view name) { return module().GetButtonUp(name); }

const std::string& Input::inputString() { return module().inputString(); }

}  // namespace Platform
