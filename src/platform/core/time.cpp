/*
 * Reads and writes the TimeState of whichever engine is current at the call. Inside a fixed step
 * deltaTime and time give the fixed values, while unscaled and real time stay as they are.
 */
#include "platform/core/time.h"

#include <cmath>

#include "platform/core/engine.h"

namespace Platform {

namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::timeScale() { return T().timeScale; }
// Negative, NaN and infinite scales are stored as 0.
void Time::SetTimeScale(float s) { T().timeScale = (std::isfinite(s) && s > 0) ? s : 0.0f; }
float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
// Past 131072 seconds neighbouring floats are 1/64 second apart; timeAsDouble avoids that
// rounding.
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
double Time::realtimeAsDouble() { return T().realtimeSinceStartup; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
uint64_t Time::frameCount() { return T().frameCount; }
int Time::targetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

std::chrono::system_clock::time_point Time::Now() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(T().realtimeSinceStartup));
  return T().wallClockAtStart + elapsed;
}

void Time::SetLocalClock(std::chrono::system_clock::time_point now) {
  const auto elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(T().realtimeSinceStartup));
  // Moves the start back by the real time already elapsed, so Now() gives `now` and runs on from
  // there: 12:00 set after 90 seconds stores 11:58:30.
  T().wallClockAtStart = now - elapsed;
}

}  // namespace Platform
