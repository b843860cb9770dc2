/*
 * Draws the advertisement card and routes clicks to the ad network, holding no state of its own.
 * LayoutFor is the shared source of geometry: Paint draws the buttons from it and ControlAt tests
 * clicks against it, so what is seen and what can be clicked stay aligned. The network's IsShowing
 * and CanClose decide whether the card exists and which button it offers.
 */
#include "platform/backends/sdl/ad_card.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/backends/sdl/draw_colors.h"
#include "platform/backends/sdl/imgui_layer.h"
#include "platform/services/ad_network.h"

namespace Platform::Sdl {

namespace {

constexpr float kPi = 3.14159265358979f;

// Fractions are relative to the game rect, not the window: with min.x 100 and width 1000, an x0 of
// 0.70 lands at 800.
OutputRect Part(const OutputRect& game, float x0, float y0, float x1, float y1) {
  const float w = game.width(), h = game.height();
  return {{game.min.x + w * x0, game.min.y + h * y0}, {game.min.x + w * x1, game.min.y + h * y1}};
}

// The left and top edges count as inside, the right and bottom ones do not, so rects that share an
// edge never both claim a point.
bool Inside(const OutputRect& r, Vector2 p) { return p.x >= r.min.x && p.y >= r.min.y && p.x < r.max.x && p.y < r.max.y; }

void CentredText(ImDrawList* list, const ImGuiLayer& fonts, const OutputRect& r, float px, bool bold, ImU32 col,
                 const char* text) {
  ImFont* font = fonts.FontFor(px, bold);
  const ImVec2 size = font->CalcTextSizeA(px, FLT_MAX, 0, text);
  // The midpoint of the rect less half the text size gives the top left corner, rounded to whole
  // pixels to keep the glyphs crisp.
  list->AddText(font, px, ImVec2(std::round((r.min.x + r.max.x - size.x) * 0.5f), std::round((r.min.y + r.max.y - size.y) * 0.5f)),
                col, text);
}

void PaintButton(ImDrawList* list, const ImGuiLayer& fonts, const OutputRect& r, Color face, const char* label) {
  const float rounding = r.height() * 0.3f;
  const float depth = r.height() * 0.08f;
  // The darker copy goes down first so that the face covers all but its lower lip. For a button
  // 100 high the lip reaches 8 below the rect, and that strip is not part of the clickable area.
  list->AddRectFilled(ImVec2(r.min.x, r.min.y + depth), ImVec2(r.max.x, r.max.y + depth),
                      ToImColor({face.r * 0.55f, face.g * 0.55f, face.b * 0.55f, 1}), rounding);
  list->AddRectFilled(ImVec2(r.min.x, r.min.y), ImVec2(r.max.x, r.max.y), ToImColor(face), rounding);
  CentredText(list, fonts, r, r.height() * 0.5f, true, IM_COL32_WHITE, label);
}

}  // namespace

AdCard::Layout AdCard::LayoutFor(const OutputRect& game) {
  Layout l;
  l.card = game;
  l.skip = Part(game, 0.70f, 0.035f, 0.95f, 0.085f);
  l.close = Part(game, 0.22f, 0.82f, 0.78f, 0.89f);
  // Sized from the shorter side so that the ring stays square and fits any aspect ratio: a 1080 x
  // 1920 game gives a side of 324.
  const float side = std::min(game.width(), game.height()) * 0.30f;
  const Vector2 c{game.min.x + game.width() * 0.5f, game.min.y + game.height() * 0.62f};
  l.ring = {{c.x - side * 0.5f, c.y - side * 0.5f}, {c.x + side * 0.5f, c.y + side * 0.5f}};
  return l;
}

AdCard::Control AdCard::ControlAt(const AdNetwork& network, const OutputRect& game, Vector2 point) {
  if (!network.IsShowing()) return Control::None;
  const Layout l = LayoutFor(game);
  // Skip and Close are never active together: once the network allows closing, a point on the Skip
  // area hits nothing.
  if (network.CanClose()) return Inside(l.close, point) ? Control::Close : Control::None;
  return Inside(l.skip, point) ? Control::Skip : Control::None;
}

bool AdCard::Click(AdNetwork& network, const OutputRect& game, Vector2 point) {
  // Only a hidden card lets the click through; a press that misses both buttons still returns true
  // below.
  if (!network.IsShowing()) return false;
  switch (ControlAt(network, game, point)) {
    case Control::Skip: network.UserSkip(); break;
    case Control::Close: network.UserClose(); break;
    case Control::None: break;
  }
  return true;
}

void AdCard::Paint(ImDrawList* list, const ImGuiLayer& fonts, const AdNetwork& network, const OutputRect& game) {
  if (!network.IsShowing()) return;
  const Layout l = LayoutFor(game);
  const float h = game.height();
  list->AddRectFilled(ImVec2(game.min.x, game.min.y), ImVec2(game.max.x, game.max.y), IM_COL32(14, 16, 24, 250));

  CentredText(list, fonts, Part(game, 0, 0.14f, 1, 0.22f), h * 0.05f, true, IM_COL32(240, 240, 235, 255),
              "Advertisement");
  const char* kind = network.ShowingKind() == AdKind::Rewarded ? "Rewarded video" : "Interstitial";
  CentredText(list, fonts, Part(game, 0, 0.22f, 1, 0.27f), h * 0.028f, false, IM_COL32(170, 185, 195, 255), kind);

  // The "advertised product": a bright tile, so the card reads as content.
  const OutputRect tile = Part(game, 0.14f, 0.31f, 0.86f, 0.47f);
  // The colours run clockwise from the top left corner: top left, top right, bottom right, bottom
  // left.
  list->AddRectFilledMultiColor(ImVec2(tile.min.x, tile.min.y), ImVec2(tile.max.x, tile.max.y),
                                IM_COL32(92, 230, 178, 255), IM_COL32(56, 128, 230, 255),
                                IM_COL32(150, 92, 230, 255), IM_COL32(255, 204, 64, 255));
  CentredText(list, fonts, tile, h * 0.04f, true, IM_COL32_WHITE, "Your game here!");

  // Countdown: a ring that empties over the advertisement's 5 s.
  const Vector2 c{(l.ring.min.x + l.ring.max.x) * 0.5f, (l.ring.min.y + l.ring.max.y) * 0.5f};
  const float radius = l.ring.width() * 0.5f;
  // Clamped at zero so that neither the ring nor the number can go negative.
  const double left = std::max(0.0, network.SecondsLeft());
  const float frac = static_cast<float>(std::clamp(left / AdNetwork::kShowDuration, 0.0, 1.0));
  // The full dim ring is the track; the bright arc for the time left is drawn over it at the same
  // thickness.
  list->AddCircle(ImVec2(c.x, c.y), radius, IM_COL32(60, 66, 80, 255), 64, radius * 0.12f);
  if (frac > 0) {
    // Angles start at the right and grow clockwise because y points down, so -pi/2 is the top.
    // With half the time left, the arc runs from the top through the right to the bottom.
    list->PathArcTo(ImVec2(c.x, c.y), radius, -kPi * 0.5f, -kPi * 0.5f + 2 * kPi * frac, 64);
    list->PathStroke(IM_COL32(255, 204, 64, 255), 0, radius * 0.12f);
  }
  char seconds[16];
  // Rounding up keeps a started second on show: 2.5 seconds left reads 3.
  std::snprintf(seconds, sizeof seconds, "%d", static_cast<int>(std::ceil(left)));
  // Once the card can be closed the text is fixed at 0, whatever fraction the rounding up would
  // show.
  CentredText(list, fonts, l.ring, radius * 0.8f, true, IM_COL32(240, 240, 235, 255), network.CanClose() ? "0" : seconds);

  // Makes the same choice as ControlAt, so the button drawn is the one that answers a click.
  if (network.CanClose()) PaintButton(list, fonts, l.close, {0.24f, 0.70f, 0.36f, 1}, "Close");
  else PaintButton(list, fonts, l.skip, {0.38f, 0.40f, 0.46f, 1}, "Skip");
}

}  // namespace Platform::Sdl
