#pragma once
// Detects the player's first touch of a level (a touch that does not belong
// to the interface) and the taps on shop customers: a ray from the main
// camera through a touch that begins off the interface, against
// buttonLayerMask, serves the customer whose collider it hits. Holds the
// on-screen joystick ("Movement") that the idle module's walking character
// reads.
//
// Owns: whether the current level has seen its first touch.
// Listens to: the level-load channel (OnLevelLoad, bound in the scene).
// Raises: onFirstTouch.
#include "framework/events/base_event.h"
#include "framework/singleton.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/ui/joystick.h"

namespace TovmarGame::Managers {

class InputManager : public Singleton<InputManager> {
 public:
  static constexpr const char* kJoystickName = "Movement";

  EventBroadcastSystem::Events::GameEvent* onFirstTouch = nullptr;
  static constexpr float kTapDistance = 1000.0f;

  Platform::Ref<Platform::UI::Joystick> joystick;
  int buttonLayerMask = 0;
  bool didFirstTouch = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnLevelLoad() { didFirstTouch = false; }
  // True enables the joystick; false disables it when it is on.
  void SetJoystickActive(bool state);
  // The touch of this frame pressed an interface element: it belongs to
  // the interface, not to the scene behind it.
  static bool IsOnInterface();

 private:
  void CheckFirstTouch();
  void CheckCustomerTap(Platform::Vector2 screenPosition);
  Platform::Ref<Platform::Camera> _camera;
};

}  // namespace TovmarGame::Managers
