#include "services/input_manager.h"

#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace TovmarGame::Managers {

void InputManager::Awake() {
  Singleton<InputManager>::Awake();
  // The on-screen joystick serves only the idle production module, which
  // this game does not place in its scenes.
}

void InputManager::Start() { _camera = Platform::Camera::main(); }

void InputManager::Update() {
  if (Platform::Input::touchCount() == 0) return;
  if (Platform::Input::GetTouch(0).phase != Platform::TouchPhase::Began) return;
  if (!didFirstTouch) CheckFirstTouch();
}

void InputManager::CheckFirstTouch() {
  // A touch that pressed an interface element selected it this frame: it
  // belongs to the interface, not to the level.
  Platform::GameObject* selected = Platform::UI::EventSystem::current().currentSelectedGameObject();
  if (selected && selected->GetComponent<Platform::UI::RectTransform>()) return;
  didFirstTouch = true;
  if (onFirstTouch) onFirstTouch->Raise();
}

}  // namespace TovmarGame::Managers
