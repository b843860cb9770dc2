#pragma once
// Where the window was: its position and size in window points and whether
// it was full screen, kept in window.json in the data directory between
// runs. The size kept is the windowed one, so leaving full screen next time
// returns to it.
//
// Reading is forgiving: a missing file is a first run, and a file that does
// not parse or holds nonsense is ignored with a warning (the window opens
// at its default place). Writing goes to a temporary file renamed over the
// old one, so a killed run never leaves half a file.
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdl {

struct WindowGeometry {
  static constexpr const char* kFileName = "window.json";

  int x = 0, y = 0;
  int width = 0, height = 0;
  bool fullscreen = false;

  bool operator==(const WindowGeometry&) const = default;
};

// Null for a missing file; null with `warning` set for a bad one.
std::optional<WindowGeometry> LoadWindowGeometry(const std::filesystem::path& file, std::string& warning);
bool SaveWindowGeometry(const std::filesystem::path& file, const WindowGeometry& geometry, std::string& error);

// A remembered window placed on the displays there are now. It stays on
// the display that shows most of its top strip (where the title bar is),
// pulled in so it fits there whole, at most as large as that display's
// usable area and at least the minimum; with its top strip on no display
// it is centred on the first. Null when there are no displays.
std::optional<WindowGeometry> FitToDisplays(WindowGeometry remembered, const std::vector<SDL_Rect>& usableAreas,
                                            int minWidth, int minHeight);

}  // namespace Platform::Sdl
