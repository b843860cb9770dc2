#include "platform/backends/sdl/video_start.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/backends/sdl/quiet_stderr.h"

namespace Platform::Sdl {

bool DrawsNowhere(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

bool DriverAskedFor() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && *asked;
}

VideoStart StartVideo(std::string& reason) {
  const bool asked = DriverAskedFor();
  int status = 0;
  {
    // Probing Wayland or X without a session prints the libraries' own
    // complaints; the player gets one line from the game instead.
    QuietStderr quiet;
    status = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  if (status != 0) {
    reason = SDL_GetError();
    return asked ? VideoStart::Failed : VideoStart::NoDisplay;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!asked && (!driver || DrawsNowhere(driver))) {
    reason = driver ? driver : "no video driver";
    SDL_Quit();
    return VideoStart::NoDisplay;
  }
  return VideoStart::Ready;
}

}  // namespace Platform::Sdl
