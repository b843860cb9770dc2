#pragma once
// Game time as the components read it. The engine advances it once a frame.
#include <chrono>
#include <cstdint>

namespace Platform {

struct TimeState {
  float timeScale = 1.0f;
  float deltaTime = 0;          // scaled
  float unscaledDeltaTime = 0;
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;
  uint64_t frameCount = 0;
  int targetFrameRate = -1;
  float fixedDeltaTime = 0.02f;
  bool inFixedStep = false;
  // Local wall clock: the clock at start, advanced by real time.
  std::chrono::system_clock::time_point wallClockAtStart = std::chrono::system_clock::now();
};

class Time {
 public:
  static float timeScale();
  static void SetTimeScale(float s);
  static float deltaTime();  // the fixed step inside FixedUpdate, like the engine
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static float fixedDeltaTime();
  static uint64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  // The device's local clock.
  static std::chrono::system_clock::time_point Now();
  static void SetLocalClock(std::chrono::system_clock::time_point now);
};

}  // namespace Platform
