#include "platform/backends/sdl/sdl_window.h"

#include "platform/backends/sdl/letterbox.h"

namespace Platform::Sdl {

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& error) {
  std::unique_ptr<Window> w(new Window());
  w->aspectW_ = width;
  w->aspectH_ = height;
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 180, 320);
  w->UpdateLayout();
  return w;
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

const char* Window::rendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "?";
}

void Window::UpdateLayout() {
  SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
  game_ = FitAspect(outputW_, outputH_, aspectW_, aspectH_);
}

Vector2 Window::outputPerWindow() const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (ww <= 0 || wh <= 0) return {1, 1};
  return {static_cast<float>(outputW_) / static_cast<float>(ww), static_cast<float>(outputH_) / static_cast<float>(wh)};
}

}  // namespace Platform::Sdl
