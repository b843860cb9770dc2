#pragma once
// The game's window: portrait (540 x 960 by default), resizable, with an
// SDL_Renderer (accelerated where the machine has it, software otherwise).
// After every resize the game rect is the largest rect of the window's
// first aspect that fits, centred; the renderer draws bars around it, in a
// window or full screen alike. It opens where it was last (a remembered
// geometry, fitted to the displays there are now) and keeps its windowed
// place while full screen, so that place is what is remembered.
//
// Owns: the SDL window and its renderer. Listens to: nothing by itself;
// the play loop hands it window events (UpdateLayout on a resize,
// NoteWindowed on a move or resize).
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/backends/sdl/window_geometry.h"
#include "platform/core/math.h"

namespace Platform::Sdl {

class Window {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static constexpr int kMinimumWidth = 180;
  static constexpr int kMinimumHeight = 320;

  // Null with a reason when there is no display or no renderer. The
  // aspect is width x height; `remembered` places and sizes the window.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height,
                                      const std::optional<WindowGeometry>& remembered, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  const char* rendererName() const;

  // Recomputes the game rect from the current output size.
  void UpdateLayout();
  const SDL_Rect& gameRect() const { return game_; }
  Vector2 outputSize() const { return {static_cast<float>(outputW_), static_cast<float>(outputH_)}; }
  // Output pixels per window point (above 1 on high-DPI screens).
  Vector2 outputPerWindow() const;

  bool fullscreen() const;
  // Full screen on the window's display (at the desktop's resolution), or
  // back to the windowed place.
  void ToggleFullscreen();
  // Records the windowed place after a move or resize (not while full
  // screen, minimised or maximised).
  void NoteWindowed();
  // What to remember: the windowed place and whether it is full screen.
  WindowGeometry geometry() const;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int aspectW_ = kDefaultWidth, aspectH_ = kDefaultHeight;
  int outputW_ = 0, outputH_ = 0;
  SDL_Rect game_{0, 0, 0, 0};
  WindowGeometry windowed_;
};

}  // namespace Platform::Sdl
