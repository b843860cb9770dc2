#pragma once
// An SDL software surface with its own renderer: the frame drawn exactly as
// the window draws it, with no display at all, then saved as a PNG.
//
// Owns: the surface, its software SDL_Renderer and the SdlRenderer on it.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backends/sdl/sdl_renderer.h"

namespace Platform::Sdl {

class OffscreenTarget {
 public:
  // Null with a reason when the surface cannot be made.
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string& error);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  SdlRenderer& renderer() { return *renderer_; }
  SDL_Surface* surface() const { return surface_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // The pixel at (x, y), top-left origin, as straight RGBA.
  SDL_Color PixelAt(int x, int y) const;

  bool SavePng(const std::string& path, std::string& error) const;

 private:
  OffscreenTarget() = default;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace Platform::Sdl
