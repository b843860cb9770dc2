#pragma once
// An axis-aligned rectangle: x, y is the bottom-left corner.
#include "platform/core/math.h"

namespace Platform::UI {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 size() const { return {width, height}; }
  // Edges included at the bottom left, excluded at the top right, so two
  // rects that share an edge never both claim a point.
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace Platform::UI
