/*
 * Renders without a window: Create stacks a software SDL renderer and an SdlRenderer on an RGBA
 * surface, whose pixels can then be read back or saved as a PNG. Each layer uses the one below, so
 * the destructor takes them down in reverse.
 */
#include "platform/backends/sdl/offscreen_target.h"

#include <SDL_image.h>

namespace Platform::Sdl {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    error = "surface size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
    return nullptr;
  }
  // Owned from here on, so when a later step fails the destructor releases whatever was already
  // made. The constructor is private, which rules out make_unique.
  std::unique_ptr<OffscreenTarget> t(new OffscreenTarget());
  t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!t->surface_) {
    error = std::string("cannot make a surface: ") + SDL_GetError();
    return nullptr;
  }
  t->sdl_ = SDL_CreateSoftwareRenderer(t->surface_);
  if (!t->sdl_) {
    error = std::string("cannot make a software renderer: ") + SDL_GetError();
    return nullptr;
  }
  t->renderer_ = std::make_unique<SdlRenderer>(t->sdl_, false);
  return t;
}

OffscreenTarget::~OffscreenTarget() {
  renderer_.reset();  // its ImGui layer frees textures of sdl_
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Color OffscreenTarget::PixelAt(int x, int y) const {
  SDL_Color c{0, 0, 0, 0};
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return c;
  SDL_LockSurface(surface_);
  // Rows are pitch bytes apart, which can be more than width * 4.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + static_cast<size_t>(x) * 4, 4);
  SDL_UnlockSurface(surface_);
  // Decoding through the surface's format keeps the channels right whatever the machine's byte
  // order.
  SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool OffscreenTarget::SavePng(const std::string& path, std::string& error) const {
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    error = "cannot write '" + path + "': " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace Platform::Sdl
