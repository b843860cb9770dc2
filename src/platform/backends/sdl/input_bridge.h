#pragma once
// Turns SDL's window events into the engine's input: the mouse (also as
// touch 0 on machines without a touch screen, and on those with one too,
// since a desktop player still has a mouse), real fingers (ids from 1, so
// they never meet the mouse's touch), keys and typed text.
//
// Window coordinates become the game surface's Screen pixels: scaled from
// window points to output pixels (high-DPI outputs), less the letterbox
// offset, then flipped so the origin is at the bottom left. A press outside
// the game rect (on a bar) is ignored.
//
// Owns: the finger id table and which pointer presses the interceptor
// took. Listens to: SDL events handed to Handle. Raises: nothing; it pushes
// into the InputModule. An interceptor (the advertisement card, an open
// dropdown list) may claim a press first: the whole press is then its own.
#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/backends/sdl/ui_painter.h"
#include "platform/core/math.h"

namespace Platform {
class InputModule;
}

namespace Platform::Sdl {

class InputBridge {
 public:
  // Called with the output point of a press; true claims the press.
  using Interceptor = std::function<bool(Vector2 outputPoint)>;

  explicit InputBridge(InputModule& input) : input_(input) {}

  // Where the game surface is: its output rect, the output pixels per
  // window point, and the surface size in Screen pixels.
  void SetLayout(const OutputRect& game, Vector2 outputSize, Vector2 outputPerWindow, Vector2 surfaceSize);
  void SetInterceptor(Interceptor i) { intercept_ = std::move(i); }

  // True when the event was input (pointer, key, text) and was handled.
  bool Handle(const SDL_Event& e);

  // Output pixels of a window point; Screen pixels of an output point.
  Vector2 WindowToOutput(Vector2 window) const { return window * outputPerWindow_; }
  Vector2 OutputToScreen(Vector2 output) const;
  // The window point that lands on a Screen pixel (for input fed to the window).
  Vector2 ScreenToWindow(Vector2 screen) const;
  bool InGame(Vector2 output) const;

 private:
  static constexpr SDL_FingerID kFreeSlot = -1;
  // The slot of a finger id (or a free slot, made if `create`), or -1.
  int FingerSlot(SDL_FingerID id, bool create);
  bool HandleFinger(const SDL_Event& e);
  bool Press(Vector2 output, bool& claimed);

  InputModule& input_;
  Interceptor intercept_;
  OutputRect game_{{0, 0}, {1, 1}};
  Vector2 outputSize_{1, 1};
  Vector2 outputPerWindow_{1, 1};
  Vector2 surface_{1, 1};
  bool mouseClaimed_ = false;
  bool mouseDown_ = false;
  struct Finger {
    SDL_FingerID id;
    bool ignored;  // claimed by the interceptor, or began on a bar
  };
  std::vector<Finger> fingers_;  // slot i is engine finger i + 1
};

}  // namespace Platform::Sdl
