#include "framework/input/simulate_touch_with_mouse.h"

#include "platform/core/time.h"
#include "platform/input/input.h"

namespace TovmarGame::Utilities {

using Platform::Input;
using Platform::TouchPhase;

SimulateTouchWithMouse& SimulateTouchWithMouse::Instance() {
  static SimulateTouchWithMouse instance;
  return instance;
}

const std::optional<Platform::Touch>& SimulateTouchWithMouse::FakeTouch() {
  Refresh();
  return _fakeTouch;
}

void SimulateTouchWithMouse::Reset() {
  _lastUpdateTime = -1;
  _lastUpdateFrame = 0;
  _prevMousePos = {0, 0, 0};
  _fakeTouch.reset();
}

void SimulateTouchWithMouse::Refresh() {
  // Once per frame, by frame number rather than game time: game time stands
  // still while paused and frames come closer than 0.01 s above 100 fps,
  // and either would replay or swallow a press.
  const uint64_t frame = Platform::Time::frameCount();
  if (frame == _lastUpdateFrame) return;
  _lastUpdateFrame = frame;
  _lastUpdateTime = Platform::Time::time();

  const Platform::Vector2 mouse2 = Input::mousePosition();
  const Platform::Vector3 mouse(mouse2.x, mouse2.y, 0);
  const Platform::Vector3 delta = mouse - _prevMousePos;
  _prevMousePos = mouse;

  std::optional<TouchPhase> phase;
  if (Input::GetMouseButtonDown(0)) {
    phase = TouchPhase::Began;
  } else if (Input::GetMouseButton(0)) {
    phase = glm::dot(delta, delta) < 0.01f ? TouchPhase::Stationary : TouchPhase::Moved;
  } else if (Input::GetMouseButtonUp(0)) {
    phase = TouchPhase::Ended;
  }
  if (!phase) {
    _fakeTouch.reset();
    return;
  }
  Platform::Touch t;
  t.phase = *phase;
  t.type = Platform::TouchType::Indirect;
  t.position = mouse2;
  t.rawPosition = mouse2;
  t.fingerId = 0;
  t.tapCount = 1;
  t.deltaTime = Platform::Time::deltaTime();
  t.deltaPosition = {delta.x, delta.y};
  _fakeTouch = t;
}

}  // namespace TovmarGame::Utilities
