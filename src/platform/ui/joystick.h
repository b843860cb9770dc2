#pragma once
// An on-screen joystick: a press inside its area puts the base under the
// finger, and dragging moves the knob up to `handleRange` reference units
// away. The axes are the knob's offset over that range, so a full push
// reads 1 and half a push 0.5 (never more than 1 in length). While no
// finger holds it, the arrow keys and WASD drive the same axes. A disabled
// joystick reads 0 and takes no presses.
//
// Found by its name (`joystickName`), active or not: game code looks up
// "Movement". Owns: the drag state. Reads: the pointer events over its
// area, the keys. Moves: its `background` and `handle` elements.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/pointer_handlers.h"

namespace Platform::UI {

class RectTransform;

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  std::string joystickName;
  float handleRange = 150;  // reference units for a full push
  float deadZone = 0;       // pushes shorter than this (0..1) read 0
  bool keyboard = true;
  Ref<RectTransform> background;  // shown under the finger while pressed
  Ref<RectTransform> handle;      // the knob, a child of the background

  static Joystick* Find(std::string_view name);

  float Horizontal() const { return isActiveAndEnabled() ? input_.x : 0.0f; }
  float Vertical() const { return isActiveAndEnabled() ? input_.y : 0.0f; }
  Vector2 Direction() const { return {Horizontal(), Vertical()}; }
  bool dragging() const { return dragging_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void Update() override;
  void OnDisable() override;

 private:
  // Screen pixels to the reference units of this joystick's canvas.
  Vector2 ToCanvas(Vector2 screen) const;
  void Follow(Vector2 screen);
  void ShowBase(bool on);

  Vector2 input_{0, 0};
  Vector2 origin_{0, 0};  // canvas units
  bool dragging_ = false;
};

}  // namespace Platform::UI
