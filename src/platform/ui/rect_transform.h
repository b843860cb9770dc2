#pragma once
// The placement of a UI element inside its parent's rectangle: anchors
// (fractions of the parent), a pivot (fraction of itself), an offset of the
// pivot from the anchors and a size added to the anchors' span. Rects are
// computed on demand, in the canvas's reference units (origin at the bottom
// left of the canvas) and in screen pixels. The transform's local scale
// scales the element about its pivot, so a button punched to 1.2 grows
// around its centre and one scaled to 0 covers nothing.
//
// Owns: the layout values and the element's automation name ("merge.buy"),
// the stable name scripts click it by.
#include <string>

#include "platform/core/component.h"
#include "platform/ui/rect.h"

namespace Platform::UI {

class Canvas;

class RectTransform : public Component {
 public:
  RectTransform() { ++made_; }
  // How many elements were ever made: look-ups that keep the named elements
  // they found know when a new one may have come.
  static uint64_t made() { return made_; }

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
  std::string automationName;

  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Anchors at the parent's corners and no offsets: covers the parent.
  void Stretch();

  // The element's rect before its own and its parents' scale, in the space
  // of its parent's rect (reference units).
  Rect layoutRect() const;
  // Width and height of the layout rect, like the engine's rect.size.
  Vector2 size() const { return layoutRect().size(); }
  // Where the element is, scales included, in reference units of its canvas.
  Rect canvasRect() const;
  // The same in screen pixels (origin bottom left).
  Rect screenRect() const;
  bool ContainsScreenPoint(Vector2 screenPos) const { return screenRect().Contains(screenPos); }

  Canvas* canvas() const;
  RectTransform* parentRect() const;

  // Layout math for a walk down the tree that already knows the parent:
  // where an element sits (its layout rect) and the map from the space of
  // that rect to canvas units (the scales of everything above it).
  struct Affine {
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};
    Vector2 Apply(Vector2 p) const { return p * scale + offset; }
  };
  struct Placement {
    Rect layout;
    Affine toCanvas;
  };
  // The placement of a canvas root covering a canvas of this size.
  static Placement RootPlacement(Vector2 canvasSize) { return {{0, 0, canvasSize.x, canvasSize.y}, {}}; }
  // This element's placement inside a parent element placed at `parent`
  // (null for the canvas root, whose own scale does not count). Not for the
  // canvas root itself: its placement is RootPlacement.
  Placement PlacementIn(const Placement& parent, const RectTransform* parentElement) const;
  // The canvas rect of this element (not a canvas root) at `placement`.
  Rect CanvasRectAt(const Placement& placement) const;

 private:
  inline static uint64_t made_ = 0;
  Rect LayoutIn(const Rect& parentLayout) const;
  // Maps the space layoutRect() is in to canvas units.
  Affine ParentToCanvas() const;
  // This element's scale about its pivot, as a map of its layout space.
  Affine OwnScale(const Rect& layout) const;
  // The same for an element known not to be a canvas root.
  Affine ScaleAbout(const Rect& layout) const;
  bool isCanvasRoot() const;
};

}  // namespace Platform::UI
