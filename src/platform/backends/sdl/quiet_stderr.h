#pragma once
// Keeps a system library's own complaints off the player's terminal while
// SDL probes a device (ALSA without a sound card, Wayland without a runtime
// folder): the game says what matters in its own words, from SDL_GetError.
// Standard error is back when the guard goes.
namespace Platform::Sdl {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace Platform::Sdl
