#include "platform/backends/sdl/sdl_window.h"

#include "platform/backends/sdl/letterbox.h"

namespace Platform::Sdl {

namespace {

std::vector<SDL_Rect> UsableDisplayAreas() {
  std::vector<SDL_Rect> areas;
  const int displays = SDL_GetNumVideoDisplays();
  for (int i = 0; i < displays; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back(r);
  }
  return areas;
}

// The remembered place on today's displays, or the default: the aspect's
// own size, centred.
WindowGeometry Placement(int width, int height, const std::optional<WindowGeometry>& remembered) {
  WindowGeometry fallback{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, false};
  if (!remembered) return fallback;
  return FitToDisplays(*remembered, UsableDisplayAreas(), Window::kMinimumWidth, Window::kMinimumHeight)
      .value_or(fallback);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height,
                                     const std::optional<WindowGeometry>& remembered, std::string& error) {
  std::unique_ptr<Window> w(new Window());
  w->aspectW_ = width;
  w->aspectH_ = height;
  const WindowGeometry place = Placement(width, height, remembered);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (place.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height, flags);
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
  SDL_SetWindowMinimumSize(w->window_, kMinimumWidth, kMinimumHeight);
  w->windowed_ = place;
  w->NoteWindowed();  // the centred default's real position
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

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::ToggleFullscreen() {
  if (fullscreen()) {
    SDL_SetWindowFullscreen(window_, 0);
    // SDL puts the window back where it was; a window opened full screen
    // has its remembered place to go back to.
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  } else {
    NoteWindowed();
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
}

void Window::NoteWindowed() {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
  int x = 0, y = 0, ww = 0, wh = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &ww, &wh);
  if (ww <= 0 || wh <= 0) return;
  // The position asked for at creation is the frame's, the one read back
  // the drawing area's: the frame's is kept, or every run would open the
  // window lower by its title bar.
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    x -= left;
    y -= top;
  }
  windowed_ = {x, y, ww, wh, false};
}

WindowGeometry Window::geometry() const {
  WindowGeometry g = windowed_;
  g.fullscreen = fullscreen();
  return g;
}

Vector2 Window::outputPerWindow() const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (ww <= 0 || wh <= 0) return {1, 1};
  return {static_cast<float>(outputW_) / static_cast<float>(ww), static_cast<float>(outputH_) / static_cast<float>(wh)};
}

}  // namespace Platform::Sdl
