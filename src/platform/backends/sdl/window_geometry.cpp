/*
 * Loads, saves and corrects the remembered window rectangle. LoadWindowGeometry accepts a file
 * only when all four numbers are present and in range, and SaveWindowGeometry writes the same keys
 * back. FitToDisplays works on the rectangle alone and touches no file, so a loaded geometry has
 * to be passed through it to match the current displays.
 */
#include "platform/backends/sdl/window_geometry.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace Platform::Sdl {

namespace {

// Beyond any screen made: a larger number is a damaged file.
constexpr int kLargestCoordinate = 1 << 16;
// How much of the top strip must show for the player to grab the window.
constexpr int kGrabbableStrip = 48;

// The value is compared as 64 bits before narrowing, so 4294967396 is refused instead of turning
// into 100. On failure out is left alone.
bool ReadInt(const nlohmann::json& j, const char* key, int low, int high, int& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return false;
  const auto v = it->get<int64_t>();
  if (v < low || v > high) return false;
  out = static_cast<int>(v);
  return true;
}

// Spans that touch or lie apart give 0. Without that floor, two negative overlaps would multiply
// into a positive area in FitToDisplays.
int Overlap(int a0, int a1, int b0, int b1) { return std::max(0, std::min(a1, b1) - std::max(a0, b0)); }

}  // namespace

std::optional<WindowGeometry> LoadWindowGeometry(const std::filesystem::path& file, std::string& warning) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::ifstream in(file);
  // With exceptions off, text that does not parse gives a discarded value, which fails is_object
  // below.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  WindowGeometry g;
  const bool ok = j.is_object() && ReadInt(j, "x", -kLargestCoordinate, kLargestCoordinate, g.x) &&
                  ReadInt(j, "y", -kLargestCoordinate, kLargestCoordinate, g.y) &&
                  ReadInt(j, "width", 1, kLargestCoordinate, g.width) &&
                  ReadInt(j, "height", 1, kLargestCoordinate, g.height);
  if (!ok) {
    warning = "window place in " + file.string() + " is not readable; the window opens at its default place";
    return std::nullopt;
  }
  // This key is optional: missing or not a boolean, it leaves the window windowed.
  if (const auto it = j.find("fullscreen"); it != j.end() && it->is_boolean()) g.fullscreen = it->get<bool>();
  return g;
}

bool SaveWindowGeometry(const std::filesystem::path& file, const WindowGeometry& g, std::string& error) {
  const nlohmann::json j = {{"x", g.x}, {"y", g.y}, {"width", g.width}, {"height", g.height},
                            {"fullscreen", g.fullscreen}};
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << j.dump(2) << "\n";
    // Flushing before the check brings out errors from buffered writes. The block then closes the
    // file before the rename.
    out.flush();
    if (!out) {
      error = "cannot write " + temp.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    error = "cannot write " + file.string() + ": " + ec.message();
    // The message is built first because remove overwrites ec.
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<WindowGeometry> FitToDisplays(WindowGeometry g, const std::vector<SDL_Rect>& areas, int minWidth,
                                            int minHeight) {
  if (areas.empty()) return std::nullopt;
  // The display that shows most of the window's top strip keeps it.
  const SDL_Rect* home = nullptr;
  int best = 0;
  for (const SDL_Rect& a : areas) {
    const int shown = Overlap(g.x, g.x + g.width, a.x, a.x + a.w) *
                      Overlap(g.y, g.y + std::min(g.height, kGrabbableStrip), a.y, a.y + a.h);
    // A tie keeps the earlier display, and no overlap at all leaves home null.
    if (shown > best) {
      best = shown;
      home = &a;
    }
  }
  const SDL_Rect& area = home ? *home : areas.front();
  // The minimum gives way to a small display: 800 on an area 640 wide becomes 640. This keeps the
  // bounds in order here and in the position clamps below.
  g.width = std::clamp(g.width, std::min(minWidth, area.w), std::max(std::min(minWidth, area.w), area.w));
  g.height = std::clamp(g.height, std::min(minHeight, area.h), std::max(std::min(minHeight, area.h), area.h));
  if (!home) {
    g.x = area.x + (area.w - g.width) / 2;
    g.y = area.y + (area.h - g.height) / 2;
    return g;
  }
  // Kept on its display: pulled back in so none of it hangs off that display.
  g.x = std::clamp(g.x, area.x, area.x + area.w - g.width);
  g.y = std::clamp(g.y, area.y, area.y + area.h - g.height);
  return g;
}

}  // namespace Platform::Sdl
