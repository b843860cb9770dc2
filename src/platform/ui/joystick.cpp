/*
 * Turns pointer drags or held keys into one shared input vector. A press fixes the origin in
 * canvas units, drags measure from it, and release or disabling zeroes the input and hides the
 * base. Update writes key input only while no drag is active.
 */
#include "platform/ui/joystick.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Platform::UI {

Joystick* Joystick::Find(std::string_view name) {
  // The first match wins if several share a name.
  for (Joystick* j : Engine::Current().FindAll<Joystick>(true))
    if (j->joystickName == name) return j;
  return nullptr;
}

Vector2 Joystick::ToCanvas(Vector2 screen) const {
  const Canvas* canvas = RootCanvasOf(gameObject());
  return canvas ? canvas->FromScreen(screen) : screen;
}

void Joystick::ShowBase(bool on) {
  if (!background) return;
  background->gameObject()->SetActive(on);
  if (!on) return;
  // Anchored to the corner because origin_ is measured from the canvas's bottom left.
  background->SetAnchors({0, 0}, {0, 0});
  background->anchoredPosition = origin_;
  if (handle) handle->anchoredPosition = {0, 0};
}

void Joystick::OnPointerDown(const PointerEventData& data) {
  if (!isActiveAndEnabled()) return;
  dragging_ = true;
  origin_ = ToCanvas(data.position);
  input_ = {0, 0};
  ShowBase(true);
}

void Joystick::OnDrag(const PointerEventData& data) {
  if (dragging_ && isActiveAndEnabled()) Follow(data.position);
}

void Joystick::Follow(Vector2 screen) {
  Vector2 offset = ToCanvas(screen) - origin_;
  // A zero or negative range would break the divisions below. With 150, an offset of 300 is cut to
  // 150 and reads 1.
  const float range = handleRange > 0 ? handleRange : 1.0f;
  const float length = glm::length(offset);
  if (length > range) offset *= range / length;
  input_ = offset / range;
  // Only the reading is zeroed; the knob still follows the finger.
  if (glm::length(input_) < deadZone) input_ = {0, 0};
  if (handle) handle->anchoredPosition = offset;
}

void Joystick::OnPointerUp(const PointerEventData&) {
  dragging_ = false;
  input_ = {0, 0};
  ShowBase(false);
}

void Joystick::Update() {
  // Without the drag check, a finger held still would be overwritten by the idle keys' zero.
  if (dragging_ || !keyboard) return;
  Vector2 keys{0, 0};
  if (Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A)) keys.x -= 1;
  if (Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D)) keys.x += 1;
  if (Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S)) keys.y -= 1;
  if (Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W)) keys.y += 1;
  // Diagonals are a full push too, not a longer one.
  input_ = glm::length(keys) > 1 ? glm::normalize(keys) : keys;
}

void Joystick::OnDisable() {
  dragging_ = false;
  input_ = {0, 0};
  ShowBase(false);
}

}  // namespace Platform::UI
