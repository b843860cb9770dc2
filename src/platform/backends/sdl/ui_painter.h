#pragma once
// Paints the retained UI of every loaded scene into a Dear ImGui draw list:
// root canvases bottom first, each branch in hierarchy order (later
// siblings over earlier ones), the same order the UI raycast hits in.
//
// Images are rects (rounded for pressable elements and named sprites,
// discs for "circle" sprites) with their fill; texts wrap inside their
// rect with their alignment, or shrink to fit when best-fit is on;
// selectables tint their target graphic by state, so a pressed button
// darkens and sinks and a disabled one greys out; canvas groups fade
// whole branches; an open dropdown shows its options under itself; a
// focused input field shows a caret.
//
// Owns: scratch lists only. Reads: canvases, rect transforms, graphics,
// selectables, canvas groups. Raises: nothing.
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"

struct ImDrawList;
struct ImFont;

namespace Platform {
class GameObject;
}

namespace Platform::UI {
class Canvas;
class Image;
class Text;
class Dropdown;
class InputField;
}  // namespace Platform::UI

namespace Platform::Sdl {

class ImGuiLayer;

// Where the game's surface sits in the output: screen pixel (x, y), origin
// bottom left, lands at origin + (x, surfaceHeight - y) * scale.
struct SurfaceMap {
  Vector2 origin{0, 0};
  float surfaceHeight = 0;
  float scale = 1;
  Vector2 ToOutput(Vector2 screen) const {
    return {origin.x + screen.x * scale, origin.y + (surfaceHeight - screen.y) * scale};
  }
};

// The output rect (top-left min, bottom-right max) of a screen rect.
struct OutputRect {
  Vector2 min, max;
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
};
OutputRect ToOutput(const SurfaceMap& map, const UI::Rect& screen);

// Splits text into the lines it shows in a box `wrapWidth` wide at
// `pixelSize` (explicit line breaks kept; wrapWidth <= 0 never wraps).
// Lines are views into `text`; at most `maxLines` are kept.
void LayoutLines(const ImFont* font, float pixelSize, std::string_view text, float wrapWidth,
                 std::vector<std::string_view>& lines, size_t maxLines = 64);

class UiPainter {
 public:
  explicit UiPainter(const ImGuiLayer& fonts) : fonts_(fonts) {}

  void Paint(ImDrawList* list, const SurfaceMap& map);

  // The output rect of option `index` of an expanded dropdown whose own
  // output rect is `box` (the list opens below it).
  static OutputRect DropdownOption(const OutputRect& box, int index);

 private:
  struct Branch {
    UI::RectTransform::Placement placement;
    const UI::RectTransform* rect = nullptr;
    float alpha = 1;
  };

  void PaintBranch(const GameObject* go, const Branch& parent, bool isRoot);
  void PaintObject(const GameObject* go, const UI::RectTransform* rt, const UI::RectTransform::Placement& here,
                   bool isRoot, float alpha);
  void PaintImage(const UI::Image& image, const OutputRect& r, Color tint, float alpha, bool pressable, bool sunk);
  void PaintText(const UI::Text& text, const OutputRect& r, float pixelsPerUnit, float alpha);
  void PaintDropdownList(const UI::Dropdown& dropdown, const OutputRect& r, float pixelsPerUnit);
  void PaintCaret(const UI::InputField& field, const OutputRect& r, float pixelsPerUnit, float alpha);
  void DrawTextLines(ImFont* font, float px, const OutputRect& r, int alignment, Color c, float alpha,
                     float wrapWidth, std::string_view s);

  const ImGuiLayer& fonts_;
  ImDrawList* list_ = nullptr;
  SurfaceMap map_;
  float pixelsPerUnit_ = 1;  // canvas scale times the output scale
  std::vector<UI::Canvas*> canvases_;
  std::vector<std::string_view> lines_;
  std::vector<const UI::Dropdown*> openDropdowns_;  // painted last, over everything
  std::vector<OutputRect> openDropdownRects_;
};

}  // namespace Platform::Sdl
