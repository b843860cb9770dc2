#pragma once
// Holds a window's loop to a frame rate: each Wait sleeps until the next
// frame is due. A loop that falls behind (a slow frame, a dragged window)
// starts counting again from now rather than rushing to catch up.
#include <chrono>

namespace Platform::Sdl {

class FrameLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  // fps <= 0: no cap (returns at once).
  void Wait(int fps);
  // The deadline the next Wait sleeps to, for a given start (tests).
  static Clock::time_point NextDeadline(Clock::time_point previous, Clock::time_point now, int fps);

 private:
  Clock::time_point deadline_{};
};

}  // namespace Platform::Sdl
