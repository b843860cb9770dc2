#pragma once
// Starting SDL's video for a window. Without a display SDL falls back to a
// driver that draws nowhere (offscreen, dummy) and a game would play unseen
// until killed; that counts as no display, unless the user asked for a
// driver by name through SDL_VIDEODRIVER (then whatever it gives is used).
#include <string>
#include <string_view>

namespace Platform::Sdl {

enum class VideoStart {
  Ready,      // a driver that shows windows (or the one the user asked for)
  NoDisplay,  // nothing to show a window on; SDL is shut again
  Failed,     // the driver the user asked for did not start: see the reason
};

// Initialises SDL's video and events subsystems.
VideoStart StartVideo(std::string& reason);

// Drivers that accept windows but show them nowhere.
bool DrawsNowhere(std::string_view driver);
// SDL_VIDEODRIVER names a driver.
bool DriverAskedFor();

}  // namespace Platform::Sdl
