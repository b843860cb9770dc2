/*
 * Paces a loop by moving one stored deadline on by a frame period at each wait and sleeping until
 * then.
 */
#include "platform/backends/sdl/frame_limiter.h"

#include <thread>

namespace Platform::Sdl {

FrameLimiter::Clock::time_point FrameLimiter::NextDeadline(Clock::time_point previous, Clock::time_point now,
                                                           int fps) {
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  Clock::time_point next = previous + period;
  // With a 20 ms period, being 35 ms past the previous deadline keeps the old rhythm and skips the
  // sleep; 45 ms restarts from now.
  if (previous == Clock::time_point{} || next + period < now) next = now + period;
  return next;
}

void FrameLimiter::Wait(int fps) {
  if (fps <= 0) return;
  const Clock::time_point now = Clock::now();
  deadline_ = NextDeadline(deadline_, now, fps);
  if (deadline_ > now) std::this_thread::sleep_until(deadline_);
}

}  // namespace Platform::Sdl
