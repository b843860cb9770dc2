#pragma once
// The game's window: portrait (540 x 960 by default), resizable, with an
// SDL_Renderer (accelerated where the machine has it, software otherwise).
// After every resize the game rect is the largest rect of the window's
// first aspect that fits, centred; the renderer draws bars around it.
//
// Owns: the SDL window and its renderer. Listens to: nothing by itself;
// the play loop hands it window events (UpdateLayout on a resize).
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/math.h"

namespace Platform::Sdl {

class Window {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  // Null with a reason when there is no display or no renderer.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& error);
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

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int aspectW_ = kDefaultWidth, aspectH_ = kDefaultHeight;
  int outputW_ = 0, outputH_ = 0;
  SDL_Rect game_{0, 0, 0, 0};
};

}  // namespace Platform::Sdl
