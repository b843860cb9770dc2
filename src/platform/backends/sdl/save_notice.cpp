/*
 * Paints a translucent red strip along the top edge of the game, as tall as its wrapped text
 * needs.
 */
#include "platform/backends/sdl/save_notice.h"

#include <imgui.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "platform/backends/sdl/imgui_layer.h"
#include "platform/backends/sdl/ui_painter.h"

namespace Platform::Sdl {

void SaveNotice::Paint(ImDrawList* list, const ImGuiLayer& fonts, std::string_view text, const OutputRect& game) {
  if (text.empty()) return;
  const float w = game.max.x - game.min.x, h = game.max.y - game.min.y;
  // Text scales with the game's height: 1000 pixels give 18-pixel text and 9 pixels of padding.
  const float px = std::round(h * 0.018f);
  const float pad = std::round(px * 0.5f);
  ImFont* font = fonts.FontFor(px, true);
  const std::string line(text);
  // Wrapped inside the game's width, so a long reason stays readable.
  const ImVec2 size = font->CalcTextSizeA(px, FLT_MAX, w - 2 * pad, line.c_str());
  const ImVec2 from(game.min.x, game.min.y), to(game.min.x + w, game.min.y + size.y + 2 * pad);
  list->AddRectFilled(from, to, IM_COL32(170, 30, 30, 235));
  list->AddText(font, px, ImVec2(from.x + pad, from.y + pad), IM_COL32_WHITE, line.c_str(), nullptr, w - 2 * pad);
}

}  // namespace Platform::Sdl
