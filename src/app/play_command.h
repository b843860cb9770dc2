#pragma once
// `slicemint play`: the game in a window. The loop pumps the window's
// events into the engine's input, runs one frame on real time, draws it and
// waits for the next frame at the target frame rate. Losing focus (or being
// minimised) runs the application pause step, regaining it the resume;
// closing the window runs the quit steps and flushes the stores.
#include <optional>
#include <string>

#include "app/game_session.h"

namespace App {

struct PlayArgs {
  SessionOptions session;
  int width = 540;
  int height = 960;
  // Ends the loop after this many seconds (0: until the window closes);
  // for smoke runs under a virtual display.
  double seconds = 0;
  std::optional<std::string> recordPath;  // --record: the session for `sim --replay`
  std::optional<std::string> feedPath;    // --feed: window events from a script (tests)
  std::optional<std::string> dumpPath;    // --dump: the state snapshot at the end
};

int RunPlay(PlayArgs args);

}  // namespace App
