#pragma once
// `slicemint shot`: runs a script headless (as `sim` does), then draws the
// last frame with the window's renderer into an offscreen surface and saves
// it as a PNG. No display is needed or opened.
#include <optional>
#include <string>

#include "app/game_session.h"

namespace App {

struct ShotArgs {
  SessionOptions session;
  std::optional<std::string> scriptPath;  // "-" is standard input
  std::string outPath;
  std::optional<std::string> sizeText;  // "WxH", default the window's 540x960
  std::optional<std::string> labelsPath;  // the frame's world labels as JSON
};

// "540x960" into width and height (each 16..8192); false otherwise.
bool ParseSize(const std::string& text, int& width, int& height);
int RunShot(ShotArgs args);

}  // namespace App
