#pragma once
// The window's notice while progress cannot be saved: a strip across the
// top of the game ("progress cannot be saved: disk full"), over the game and
// the interface, for as long as the stores play on in memory. It takes no
// clicks: the game goes on under it.
#include <string_view>

struct ImDrawList;

namespace Platform::Sdl {

class ImGuiLayer;
struct OutputRect;

class SaveNotice {
 public:
  // Paints nothing for an empty text.
  static void Paint(ImDrawList* list, const ImGuiLayer& fonts, std::string_view text, const OutputRect& game);
};

}  // namespace Platform::Sdl
