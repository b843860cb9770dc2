/*
 * Translates SDL events into pushes on the InputModule. Pointer positions are turned into output
 * pixels and then into surface coordinates, using the layout last given to SetLayout. Left-button
 * and finger presses go through Press, and the outcome is remembered so that the matching release
 * is dropped when its press was. Handle also returns true for input it drops, and false for event
 * types it does not deal with.
 */
#include "platform/backends/sdl/input_bridge.h"

#include "platform/backends/sdl/sdl_keys.h"
#include "platform/input/input_module.h"

namespace Platform::Sdl {

namespace {
// SDL's buttons are 1 left, 2 middle, 3 right; the engine's 0, 2, 1.
int EngineButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}
}  // namespace

void InputBridge::SetLayout(const OutputRect& game, Vector2 outputSize, Vector2 outputPerWindow,
                            Vector2 surfaceSize) {
  game_ = game;
  outputSize_ = outputSize;
  outputPerWindow_ = outputPerWindow;
  surface_ = surfaceSize;
}

// With the game rect from (100, 0) to (500, 800) and a 200 x 400 surface, output (300, 200)
// becomes (100, 300). An empty rect uses a scale of 1 instead of dividing by zero.
Vector2 InputBridge::OutputToScreen(Vector2 output) const {
  const float sx = game_.width() > 0 ? surface_.x / game_.width() : 1.0f;
  const float sy = game_.height() > 0 ? surface_.y / game_.height() : 1.0f;
  return {(output.x - game_.min.x) * sx, surface_.y - (output.y - game_.min.y) * sy};
}

// Undoes OutputToScreen, then goes from output pixels to window points: with the same layout and 2
// pixels per point, (100, 300) gives output (300, 200) and window (150, 100).
Vector2 InputBridge::ScreenToWindow(Vector2 screen) const {
  const float sx = surface_.x > 0 ? game_.width() / surface_.x : 1.0f;
  const float sy = surface_.y > 0 ? game_.height() / surface_.y : 1.0f;
  const Vector2 output{game_.min.x + screen.x * sx, game_.min.y + (surface_.y - screen.y) * sy};
  return output / outputPerWindow_;
}

bool InputBridge::InGame(Vector2 output) const {
  return output.x >= game_.min.x && output.y >= game_.min.y && output.x < game_.max.x && output.y < game_.max.y;
}

// The interceptor is asked first, even about points on the bars, so it can claim a press outside
// the game rect.
bool InputBridge::Press(Vector2 output, bool& claimed) {
  claimed = intercept_ && intercept_(output);
  return !claimed && InGame(output);
}

// Searching for kFreeSlot finds the first released slot. The table never shrinks, so a finger
// keeps its number: with A and B in slots 0 and 1, lifting A and pressing C puts C in slot 0 while
// B stays touch 2.
int InputBridge::FingerSlot(SDL_FingerID id, bool create) {
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i].id == id) return static_cast<int>(i);
  if (!create) return -1;
  fingers_.push_back({kFreeSlot, false});
  return static_cast<int>(fingers_.size() - 1);
}

bool InputBridge::HandleFinger(const SDL_Event& e) {
  // Finger positions are fractions of the window.
  const Vector2 out{e.tfinger.x * outputSize_.x, e.tfinger.y * outputSize_.y};
  if (e.type == SDL_FINGERDOWN) {
    bool claimed = false;
    const bool pass = Press(out, claimed);
    // A free slot (ids stay small and stable while other fingers are down).
    const int slot = FingerSlot(kFreeSlot, true);
    Finger& f = fingers_[static_cast<size_t>(slot)];
    // An ignored finger still takes a slot, so that its later moves and its lift are recognised
    // and dropped.
    f = {e.tfinger.fingerId, claimed || !pass};
    if (!f.ignored) input_.PushTouchDown(slot + 1, OutputToScreen(out));
    return true;
  }
  const int slot = FingerSlot(e.tfinger.fingerId, false);
  if (slot < 0) return true;
  Finger& f = fingers_[static_cast<size_t>(slot)];
  if (e.type == SDL_FINGERMOTION) {
    if (!f.ignored) input_.PushTouchMove(slot + 1, OutputToScreen(out));
    return true;
  }
  if (!f.ignored) input_.PushTouchUp(slot + 1, OutputToScreen(out));
  f = {kFreeSlot, false};
  return true;
}

bool InputBridge::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      // SDL also makes mouse events out of touches, marked with this id. The fingers arrive as
      // finger events already, so passing these on would count each touch twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      const Vector2 out = WindowToOutput({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      if (!mouseClaimed_) input_.PushMouseMove(OutputToScreen(out));
      return true;
    }
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      const int button = EngineButton(e.button.button);
      if (button < 0) return true;
      const Vector2 out = WindowToOutput({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      // Only the left button goes through the interceptor and the game rect test; right and middle
      // presses are pushed wherever they land.
      if (button == 0) {
        bool claimed = false;
        const bool pass = Press(out, claimed);
        mouseClaimed_ = claimed;
        if (!pass) return true;
        mouseDown_ = true;
      }
      input_.PushMouseDown(button, OutputToScreen(out));
      return true;
    }
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      const int button = EngineButton(e.button.button);
      if (button < 0) return true;
      const Vector2 out = WindowToOutput({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      if (button == 0) {
        mouseClaimed_ = false;
        // A release whose press was claimed or fell on a bar stops here, so the engine gets no up
        // without a down.
        if (!mouseDown_) return true;
        mouseDown_ = false;
      }
      input_.PushMouseUp(button, OutputToScreen(out));
      return true;
    }
    case SDL_MOUSEWHEEL:
      input_.PushMouseScroll({e.wheel.preciseX, e.wheel.preciseY});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(e);
    case SDL_KEYDOWN:
      // Auto-repeat is dropped, so a held key gives one key down; repeated characters still come
      // in as SDL_TEXTINPUT.
      if (e.key.repeat) return true;
      if (KeyCode k = KeyFromSdl(e.key.keysym.sym); k != KeyCode::None) input_.PushKeyDown(k);
      return true;
    case SDL_KEYUP:
      if (KeyCode k = KeyFromSdl(e.key.keysym.sym); k != KeyCode::None) input_.PushKeyUp(k);
      return true;
    case SDL_TEXTINPUT:
      input_.PushText(e.text.text);
      return true;
    default: return false;
  }
}

}  // namespace Platform::Sdl
