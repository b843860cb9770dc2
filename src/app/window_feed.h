#pragma once
// `play --feed FILE`: a script of pointer lines turned into window events
// and pushed into SDL's queue, so a test drives the real window path
// (SDL events -> InputBridge -> engine input) as a player's mouse would.
// Lines, as in a sim script: `wait S` (seconds of the window's frame
// time), `tap [X Y]`, `press X Y`, `release`, `click NAME`, `key K` (a
// letter or a digit), `quit`; the end of the feed closes the window.
//
// Owns: its script and where it is in it. Raises: SDL events.
#include <optional>
#include <string>

#include "app/script.h"

#ifdef SLICEMINT_HAS_SDL
#include <SDL.h>

namespace Platform::Sdl {
class InputBridge;
}
#endif

namespace App {

class WindowFeed {
 public:
  // False with a reason for an unreadable script or a line a window feed
  // cannot play.
  bool Load(const std::string& path, std::string& error);

#ifdef SLICEMINT_HAS_SDL
  // Before the window's events are read: the events due once the window
  // has run `elapsed` seconds. False with a reason (a missing element).
  bool Push(double elapsed, const Platform::Sdl::InputBridge& bridge, Uint32 windowId, std::string& error);
#endif

 private:
  Script script_;
#ifdef SLICEMINT_HAS_SDL
  // Where the window is in the script; only a window plays it.
  size_t next_ = 0;
  double resumeAt_ = 0;
  bool releaseDue_ = false;  // a tap or click lifts in the next frame
  int keyUpDue_ = 0;         // the SDL key a `key` line lifts in the next frame
  bool down_ = false;
  int x_ = 0, y_ = 0;        // the pointer, in window points
  bool quitSent_ = false;
#endif
};

}  // namespace App
