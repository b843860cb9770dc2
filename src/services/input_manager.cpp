#include "services/input_manager.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "shop/customer.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace TovmarGame::Managers {

void InputManager::Awake() {
  Singleton<InputManager>::Awake();
  // Only the idle module's scenes carry a joystick; the game has none.
  if (!joystick) joystick = Platform::UI::Joystick::Find(kJoystickName);
}

void InputManager::SetJoystickActive(bool state) {
  if (!joystick) return;
  if (state) joystick->SetEnabled(true);
  else if (joystick->isActiveAndEnabled()) joystick->SetEnabled(false);
}

void InputManager::Start() { _camera = Platform::Camera::main(); }

void InputManager::Update() {
  if (Platform::Input::touchCount() == 0) return;
  const Platform::Touch& touch = Platform::Input::GetTouch(0);
  if (touch.phase != Platform::TouchPhase::Began) return;
  if (!didFirstTouch) CheckFirstTouch();
  CheckCustomerTap(touch.position);
}

bool InputManager::IsOnInterface() {
  // A touch that pressed an interface element selected it this frame.
  Platform::GameObject* selected = Platform::UI::EventSystem::current().currentSelectedGameObject();
  return selected && selected->GetComponent<Platform::UI::RectTransform>();
}

void InputManager::CheckFirstTouch() {
  // A touch on the interface belongs to it, not to the level.
  if (IsOnInterface()) return;
  didFirstTouch = true;
  if (onFirstTouch) onFirstTouch->Raise();
}

void InputManager::CheckCustomerTap(Platform::Vector2 screenPosition) {
  // A press on a button never also serves the customer behind it.
  if (IsOnInterface()) return;
  if (!_camera) _camera = Platform::Camera::main();
  Platform::Camera* camera = _camera.get();
  if (!camera) return;
  Platform::RaycastHit hit;
  if (!Platform::Physics::Raycast(camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0}), kTapDistance,
                                  buttonLayerMask, hit))
    return;
  if (!Platform::IsAlive(hit.collider)) return;
  if (auto* customer = hit.collider->GetComponent<Game::Scripts::Play::Customer>()) customer->ClickCustomer();
}

}  // namespace TovmarGame::Managers
