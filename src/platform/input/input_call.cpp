/*
 * Replays one stored call by switching on its kind and making the matching push on the module,
 * with just the fields that kind uses.
 */
#include "platform/input/input_call.h"

#include "platform/input/input_module.h"

namespace Platform {

void Apply(InputModule& input, const InputCall& c) {
  using K = InputCall::Kind;
  switch (c.kind) {
    case K::TouchDown: input.PushTouchDown(c.id, c.pos, c.type); break;
    case K::TouchMove: input.PushTouchMove(c.id, c.pos); break;
    case K::TouchUp: input.PushTouchUp(c.id, c.pos); break;
    // The stored position is a mere {0, 0} here. The overload without a position ends the touch
    // where it last was, while passing c.pos would drag it to the origin.
    case K::TouchUpHere: input.PushTouchUp(c.id); break;
    case K::TouchCancel: input.PushTouchCancel(c.id); break;
    case K::MouseMove: input.PushMouseMove(c.pos); break;
    case K::MouseDown: input.PushMouseDown(c.id, c.pos); break;
    case K::MouseUp: input.PushMouseUp(c.id, c.pos); break;
    case K::Scroll: input.PushMouseScroll(c.pos); break;
    case K::KeyDown: input.PushKeyDown(static_cast<KeyCode>(c.id)); break;
    case K::KeyUp: input.PushKeyUp(static_cast<KeyCode>(c.id)); break;
    case K::Text: input.PushText(c.text); break;
    case K::ReleaseAll: input.ReleaseAll(); break;
  }
}

}  // namespace Platform
