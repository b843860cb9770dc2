#pragma once
// One call a backend makes into the InputModule, as plain data: what a
// session recording writes down and what its replay calls again, so the
// engine sees the same input in the same order as the window gave it.
#include <string>

#include "platform/core/math.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"

namespace Platform {

class InputModule;

struct InputCall {
  enum class Kind {
    TouchDown, TouchMove, TouchUp, TouchUpHere, TouchCancel, MouseMove, MouseDown, MouseUp, Scroll,
    KeyDown, KeyUp, Text, ReleaseAll
  };
  Kind kind = Kind::MouseMove;
  int id = 0;          // finger, mouse button or KeyCode
  Vector2 pos{0, 0};   // screen pixels; the scroll delta for Scroll
  TouchType type = TouchType::Direct;
  std::string text;    // Text: UTF-8

  bool operator==(const InputCall&) const = default;
};

// Makes the call on the module, as the backend did.
void Apply(InputModule& input, const InputCall& call);

}  // namespace Platform
