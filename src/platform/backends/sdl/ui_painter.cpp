/*
 * Turns the canvases into ImGui draw commands, one depth-first walk per root canvas. Paint first
 * stores the draw list, the surface map and the canvas scale in members that the other paint
 * methods read, so those methods work only inside a Paint call. PaintBranch hands placement and
 * alpha down the tree, and PaintObject turns a placement into an output rect and picks a painter
 * for each component. Text goes through LayoutLines and then DrawTextLines. Expanded dropdowns are
 * collected during the walk and painted after it. The scratch list lines_ is shared and holds
 * views into the text, so each layout overwrites the last.
 */
#include "platform/backends/sdl/ui_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/backends/sdl/draw_colors.h"
#include "platform/backends/sdl/imgui_layer.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Platform::Sdl {

using UI::Image;
using UI::Text;

namespace {

constexpr float kPi = 3.14159265358979f;
// Branches fainter than this are not drawn at all.
constexpr float kInvisible = 0.002f;

bool IsCircleSprite(const std::string& sprite) { return sprite.find("circle") != std::string::npos; }

// A 200 by 50 pixel rect at one pixel per unit gets a radius of 11, 22% of its shorter side. The
// cap of 28 units takes over once the shorter side passes about 127 units.
float Rounding(const OutputRect& r, float pixelsPerUnit) {
  return std::min({std::min(r.width(), r.height()) * 0.22f, 28.0f * pixelsPerUnit});
}

// A pie from angle a0 to a1 (radians, y down), filled in convex halves.
void FillPie(ImDrawList* list, ImVec2 centre, float radius, float a0, float a1, ImU32 col) {
  const float span = a1 - a0;
  // PathFillConvex needs a convex outline, which a pie wider than half a turn is not. Three
  // quarters of a turn is therefore filled as two pies of 135 degrees.
  const int halves = std::fabs(span) > kPi ? 2 : 1;
  for (int i = 0; i < halves; ++i) {
    const float from = a0 + span * static_cast<float>(i) / static_cast<float>(halves);
    const float to = a0 + span * static_cast<float>(i + 1) / static_cast<float>(halves);
    // A full circle would get 64 segments, so a quarter turn gets 16; a thin slice still gets 3.
    const int segments = std::max(3, static_cast<int>(std::fabs(to - from) / (2 * kPi) * 64));
    list->PathLineTo(centre);
    list->PathArcTo(centre, radius, from, to, segments);
    list->PathFillConvex(col);
  }
}

// The start angle (y down) of a radial fill for its origin.
float RadialStart(const Image& image) {
  // With y down, angles grow clockwise on the screen, so plus pi/2 points down and minus pi/2
  // points up.
  switch (image.fillOrigin) {
    case 0: return kPi * 0.5f;   // bottom
    case 1: return 0.0f;         // right
    case 2: return -kPi * 0.5f;  // top
    default: return kPi;         // left
  }
}

}  // namespace

OutputRect ToOutput(const SurfaceMap& map, const UI::Rect& screen) {
  // Screen y grows upwards, so the rect's top edge is y + height and becomes the smaller output y.
  // With a surface 600 high, no offset and scale 1, a rect at y 100 with height 50 covers output y
  // 450 to 500.
  const Vector2 topLeft = map.ToOutput({screen.x, screen.y + screen.height});
  const Vector2 bottomRight = map.ToOutput({screen.x + screen.width, screen.y});
  return {topLeft, bottomRight};
}

void LayoutLines(const ImFont* font, float pixelSize, std::string_view text, float wrapWidth,
                 std::vector<std::string_view>& lines, size_t maxLines) {
  lines.clear();
  const float scale = pixelSize / font->FontSize;
  const char* s = text.data();
  const char* end = s + text.size();
  // The test is <= so that text ending in a line break still gets its last, empty line: "a\n"
  // gives "a" and "". Empty text gives one empty line for the same reason.
  while (s <= end && lines.size() < maxLines) {
    const char* nl = static_cast<const char*>(std::memchr(s, '\n', static_cast<size_t>(end - s)));
    if (!nl) nl = end;
    if (s == nl) lines.emplace_back(s, 0);
    const char* seg = s;
    while (seg < nl && lines.size() < maxLines) {
      const char* brk = wrapWidth > 0 ? font->CalcWordWrapPositionA(scale, seg, nl, wrapWidth) : nl;
      // The break must move forward or the loop would not end. At least one whole UTF-8 character
      // is taken: bytes of the form 10xxxxxx continue a character, so the break never lands inside
      // one.
      if (brk <= seg) {
        // A single glyph wider than the box still shows, whole.
        brk = seg + 1;
        while (brk < nl && (static_cast<unsigned char>(*brk) & 0xC0) == 0x80) ++brk;
      }
      // Spaces at the end are left out of the view because they would count in the measured width
      // and shift centred and right-aligned lines. Those after the break are skipped too, so a
      // wrapped line does not start indented.
      const char* lineEnd = brk;
      while (lineEnd > seg && lineEnd[-1] == ' ') --lineEnd;
      lines.emplace_back(seg, static_cast<size_t>(lineEnd - seg));
      seg = brk;
      while (seg < nl && *seg == ' ') ++seg;
    }
    if (nl == end) break;
    s = nl + 1;
  }
}

OutputRect UiPainter::DropdownOption(const OutputRect& box, int index) {
  const float h = box.height();
  // Options are as large as the box and stack downwards without gaps. For a box from y 100 to 140,
  // option 2 covers 220 to 260.
  const float top = box.max.y + h * static_cast<float>(index);
  return {{box.min.x, top}, {box.max.x, top + h}};
}

void UiPainter::Paint(ImDrawList* list, const SurfaceMap& map) {
  list_ = list;
  map_ = map;
  openDropdowns_.clear();
  openDropdownRects_.clear();
  UI::CollectRootCanvases(canvases_);
  for (UI::Canvas* canvas : canvases_) {
    pixelsPerUnit_ = canvas->scaleFactor() * map.scale;
    // The root's alpha comes from Resolve alone; PaintBranch does not multiply in a CanvasGroup
    // found on the root object itself.
    Branch root{UI::RectTransform::RootPlacement(canvas->size()), nullptr,
                UI::CanvasGroup::Resolve(canvas->gameObject()).alpha};
    PaintBranch(canvas->gameObject(), root, true);
  }
  for (size_t i = 0; i < openDropdowns_.size(); ++i)
    PaintDropdownList(*openDropdowns_[i], openDropdownRects_[i], pixelsPerUnit_);
}

void UiPainter::PaintBranch(const GameObject* go, const Branch& parent, bool isRoot) {
  // Returning here drops the whole subtree, since children are reached only through their parent's
  // call.
  if (!go->IsAlive() || !go->activeSelf()) return;
  float alpha = parent.alpha;
  // Group alphas multiply on the way down: 0.5 inside 0.5 gives 0.25, while a group that ignores
  // its parents starts again from its own 0.5. A disabled group passes the parent's alpha on
  // unchanged.
  if (const auto* g = go->GetComponent<UI::CanvasGroup>(); g && g->enabled() && !isRoot)
    alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
  if (alpha < kInvisible) return;
  const UI::RectTransform* rt = go->GetComponent<UI::RectTransform>();
  // As in the raycast: an object without a rect lays its children out in
  // its parent's rect, and the canvas root's own scale does not count.
  Branch here{(rt && !isRoot) ? rt->PlacementIn(parent.placement, parent.rect) : parent.placement,
              isRoot ? nullptr : rt ? rt : parent.rect, alpha};
  // The object is painted before its children, so they lie over it. Without a rect it paints
  // nothing itself, but its children are still visited.
  if (rt) PaintObject(go, rt, here.placement, isRoot, alpha);
  for (const Transform* child : go->transform()->children()) PaintBranch(child->gameObject(), here, false);
}

void UiPainter::PaintObject(const GameObject* go, const UI::RectTransform* rt, const UI::RectTransform::Placement& here,
                            bool isRoot, float alpha) {
  const UI::Rect canvasRect = isRoot ? here.layout : rt->CanvasRectAt(here);
  // ToOutput applies map_.scale itself, so that factor is divided out here or it would count
  // twice. With a canvas scale of 2 and an output scale of 1.5, pixelsPerUnit_ is 3 and k is 2.
  const float k = pixelsPerUnit_ / map_.scale;  // canvas units to screen pixels
  const OutputRect r =
      ToOutput(map_, {canvasRect.x * k, canvasRect.y * k, canvasRect.width * k, canvasRect.height * k});
  // The scale of everything above and of the element itself, for texts.
  const float ownScale = here.layout.height > 0 ? canvasRect.height / here.layout.height : here.toCanvas.scale.y;

  const auto* selectable = go->GetComponent<UI::Selectable>();
  const UI::Graphic* target = selectable ? selectable->targetGraphic.get() : nullptr;
  // A selectable with no target graphic set falls back to the image on its own object.
  if (selectable && !target) target = go->GetComponent<Image>();
  for (const auto& c : go->components()) {
    if (!c->IsAlive() || !c->enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(c.get())) {
      const bool isTarget = image == target;
      const Color tint = isTarget ? selectable->stateColor() : Color::White();
      const bool sunk = isTarget && selectable->currentSelectionState() == UI::Selectable::SelectionState::Pressed;
      PaintImage(*image, r, tint, alpha, isTarget, sunk);
    } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
      // The rect already includes the element's scaling but the font size does not, so ownScale
      // brings it in: a layout height of 40 that covers 60 canvas units gives 1.5.
      PaintText(*text, r, pixelsPerUnit_ * ownScale, alpha);
    } else if (const auto* dropdown = dynamic_cast<const UI::Dropdown*>(c.get())) {
      if (dropdown->isExpanded()) {
        // The two lists are filled together, and Paint pairs them by index. Painting the options
        // here would let objects later in the walk cover them.
        openDropdowns_.push_back(dropdown);
        openDropdownRects_.push_back(r);
      }
    } else if (const auto* field = dynamic_cast<const UI::InputField*>(c.get())) {
      if (field->isFocused()) PaintCaret(*field, r, pixelsPerUnit_ * ownScale, alpha);
    }
  }
}

void UiPainter::PaintImage(const Image& image, const OutputRect& r, Color tint, float alpha, bool pressable,
                           bool sunk) {
  const Color c{image.color.r * tint.r, image.color.g * tint.g, image.color.b * tint.b,
                image.color.a * tint.a * alpha};
  // Rects with no area, or turned inside out by a negative size, are skipped along with invisible
  // colours.
  if (c.a < kInvisible || r.width() <= 0 || r.height() <= 0) return;
  const ImU32 col = ToImColor(c);
  const bool filled = image.type == Image::Type::Filled;
  const float fill = filled ? std::clamp(image.fillAmount(), 0.0f, 1.0f) : 1.0f;
  if (fill <= 0) return;

  ImVec2 min(r.min.x, r.min.y), max(r.max.x, r.max.y);
  // Origin 1 keeps the right edge and other values keep the left. From x 100 to 300 a fill of 0.25
  // leaves 250 to 300, or 100 to 150. In the vertical case below, origin 1 keeps the top edge.
  if (filled && image.fillMethod == Image::FillMethod::Horizontal) {
    if (image.fillOrigin == 1) min.x = max.x - r.width() * fill;
    else max.x = min.x + r.width() * fill;
  } else if (filled && image.fillMethod == Image::FillMethod::Vertical) {
    if (image.fillOrigin == 1) max.y = min.y + r.height() * fill;
    else min.y = max.y - r.height() * fill;
  } else if (filled && fill < 1) {
    const float extent = image.fillMethod == Image::FillMethod::Radial90    ? kPi * 0.5f
                         : image.fillMethod == Image::FillMethod::Radial180 ? kPi
                                                                            : 2 * kPi;
    const float a0 = RadialStart(image);
    // A positive sweep runs clockwise on the screen. With the full-circle extent, a clockwise fill
    // of 0.25 from the top goes from -pi/2 to 0, the upper right quarter.
    const float a1 = a0 + (image.fillClockwise ? 1.0f : -1.0f) * extent * fill;
    // The pie reaches the corners and is cut by the rect, so a fill of 1
    // covers the image exactly as an unfilled one does.
    const ImVec2 centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    list_->PushClipRect(min, max, true);
    // The radius is the distance from centre to corner plus a spare pixel: 51 for a 60 by 80 rect.
    FillPie(list_, centre, std::hypot(r.width(), r.height()) * 0.5f + 1, a0, a1, col);
    list_->PopClipRect();
    return;
  }

  if (IsCircleSprite(image.sprite)) {
    const ImVec2 centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    // The disc's diameter is the shorter side, so a 60 by 40 rect gives a centred radius of 20.
    // Discs return here, ahead of the edge and the sinking below.
    list_->AddCircleFilled(centre, std::min(max.x - min.x, max.y - min.y) * 0.5f, col, 48);
    return;
  }
  const bool rounded = pressable || !image.sprite.empty();
  // The radius comes from the whole rect, not the filled part, so a bar's corners do not change
  // with its fill; ImGui reduces a radius too large for the rect it draws.
  const float rounding = rounded ? Rounding(r, pixelsPerUnit_) : 0.0f;
  if (pressable) {
    // A pressable face stands on a darker edge; pressed, it sinks onto it.
    const float depth = std::min(r.height() * 0.07f, 10.0f * pixelsPerUnit_);
    const Color edge{c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a};
    // A pressed face moves down by depth to where its edge would be, so no edge is drawn. At one
    // pixel per unit, a button 100 high has a depth of 7.
    if (sunk) {
      min.y += depth;
      max.y += depth;
    } else {
      // The edge goes in first so that the face covers all but its lowest strip, which reaches
      // depth pixels below the rect.
      list_->AddRectFilled(ImVec2(min.x, min.y + depth), ImVec2(max.x, max.y + depth), ToImColor(edge), rounding);
    }
  }
  list_->AddRectFilled(min, max, col, rounding);
}

void UiPainter::PaintText(const Text& text, const OutputRect& r, float pixelsPerUnit, float alpha) {
  if (text.text.empty()) return;
  const float a = text.color.a * alpha;
  if (a < kInvisible) return;
  float px = static_cast<float>(text.fontSize) * pixelsPerUnit;
  if (px < 1) return;
  ImFont* font = fonts_.FontFor(px, text.bold);
  // Best fit measures the text unwrapped at full size, then scales the font by the tighter of
  // width and height. Text 200 wide in a box 150 wide goes from 40 pixels to 30 if the height
  // allows it. The factor stops at 1, so small text is not enlarged.
  if (text.bestFit) {
    LayoutLines(font, px, text.text, 0, lines_);
    float widest = 0;
    for (auto line : lines_)
      widest = std::max(widest, font->CalcTextSizeA(px, FLT_MAX, 0, line.data(), line.data() + line.size()).x);
    const float tall = px * static_cast<float>(lines_.size());
    const float fit = std::min({1.0f, widest > 0 ? r.width() / widest : 1.0f, tall > 0 ? r.height() / tall : 1.0f});
    px *= fit;
    // The font is looked up again because the first was asked for at the size before shrinking.
    font = fonts_.FontFor(px, text.bold);
  }
  DrawTextLines(font, px, r, static_cast<int>(text.alignment), text.color, alpha,
                text.bestFit ? 0 : r.width(), text.text);
}

void UiPainter::DrawTextLines(ImFont* font, float px, const OutputRect& r, int alignment, Color c, float alpha,
                              float wrapWidth, std::string_view s) {
  LayoutLines(font, px, s, wrapWidth, lines_);
  const float lineHeight = px;
  const float total = lineHeight * static_cast<float>(lines_.size());
  // The alignment is a cell in a 3 by 3 grid counted row by row from the top left: 5 is row 1,
  // column 2, so middle right.
  const int row = alignment / 3, col = alignment % 3;
  // Nothing is clipped here: text taller than the rect spills past the bottom when top-aligned,
  // the top when bottom-aligned, and both when centred.
  float y = row == 0 ? r.min.y : row == 1 ? (r.min.y + r.max.y - total) * 0.5f : r.max.y - total;
  const ImU32 colour = ToImColor({c.r, c.g, c.b, c.a * alpha});
  const ImU32 shadow = ToImColor({0, 0, 0, 0.35f * c.a * alpha});
  const float drop = std::max(1.0f, px * 0.05f);
  for (auto line : lines_) {
    const float w = font->CalcTextSizeA(px, FLT_MAX, 0, line.data(), line.data() + line.size()).x;
    const float x = col == 0 ? r.min.x : col == 1 ? (r.min.x + r.max.x - w) * 0.5f : r.max.x - w;
    // A soft drop shadow keeps light text legible over the 3D scene.
    list_->AddText(font, px, ImVec2(std::round(x), std::round(y + drop)), shadow, line.data(), line.data() + line.size());
    // Only the drawn positions are rounded to whole pixels. The running y stays exact, so rounding
    // errors do not add up from line to line.
    list_->AddText(font, px, ImVec2(std::round(x), std::round(y)), colour, line.data(), line.data() + line.size());
    y += lineHeight;
  }
}

void UiPainter::PaintDropdownList(const UI::Dropdown& dropdown, const OutputRect& r, float pixelsPerUnit) {
  // The text size follows the box, not a font setting: a box 40 pixels high gives 18, and 10 is
  // the least.
  const float px = std::max(10.0f, r.height() * 0.45f);
  ImFont* font = fonts_.FontFor(px, false);
  for (size_t i = 0; i < dropdown.options.size(); ++i) {
    const OutputRect o = DropdownOption(r, static_cast<int>(i));
    const bool chosen = static_cast<int>(i) == dropdown.value();
    list_->AddRectFilled(ImVec2(o.min.x, o.min.y), ImVec2(o.max.x, o.max.y),
                         ToImColor(chosen ? Color{0.85f, 0.92f, 1.0f, 0.98f} : Color{0.97f, 0.97f, 0.97f, 0.98f}));
    list_->AddLine(ImVec2(o.min.x, o.max.y), ImVec2(o.max.x, o.max.y), ToImColor({0.7f, 0.7f, 0.7f, 1}));
    const OutputRect inner{{o.min.x + 12 * pixelsPerUnit, o.min.y}, o.max};
    DrawTextLines(font, px, inner, static_cast<int>(UI::TextAnchor::MiddleLeft), {0.1f, 0.1f, 0.12f, 1}, 1, 0,
                  dropdown.options[i].text);
  }
}

// The caret shows in the first half of each second and hides in the second: at 3.2 seconds the
// doubled time truncates to 6 and it is drawn, at 3.7 to 7 and it is not.
void UiPainter::PaintCaret(const UI::InputField& field, const OutputRect& r, float pixelsPerUnit, float alpha) {
  // Blinks twice a second on real time, so a paused game still shows it.
  if (static_cast<int>(ImGui::GetTime() * 2.0) % 2 == 1) return;
  const Text* shown = field.textComponent.get();
  const float px = shown ? static_cast<float>(shown->fontSize) * pixelsPerUnit : r.height() * 0.5f;
  ImFont* font = fonts_.FontFor(px, shown && shown->bold);
  // The width is taken from the text component when there is one, because the caret has to follow
  // the text on screen.
  const std::string& s = shown ? shown->text : field.text();
  const float w = font->CalcTextSizeA(px, FLT_MAX, 0, s.data(), s.data() + s.size()).x;
  const int col = shown ? static_cast<int>(shown->alignment) % 3 : 0;
  // This must match how DrawTextLines places a line, or the caret would drift from the end of the
  // text.
  const float start = col == 0 ? r.min.x : col == 1 ? (r.min.x + r.max.x - w) * 0.5f : r.max.x - w;
  // Text wider than the field leaves the caret 2 pixels inside the right edge.
  const float x = std::min(start + w + 2, r.max.x - 2);
  const float mid = (r.min.y + r.max.y) * 0.5f;
  const Color c = shown ? shown->color : Color{0.1f, 0.1f, 0.1f, 1};
  list_->AddLine(ImVec2(x, mid - px * 0.5f), ImVec2(x, mid + px * 0.5f), ToImColor({c.r, c.g, c.b, c.a * alpha}),
                 std::max(1.0f, px * 0.06f));
}

}  // namespace Platform::Sdl
