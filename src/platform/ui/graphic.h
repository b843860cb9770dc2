#pragma once
// Base of everything the UI draws (images, texts). A graphic that is a
// raycast target catches the pointer over its rect, so touches on it belong
// to the interface.
//
// Owns: colour and the raycast flag. Reads: its RectTransform for placement,
// the canvas groups above it for the drawn alpha.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/rect.h"

namespace Platform::UI {

class RectTransform;
class Canvas;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // Colour alpha times every canvas group's alpha above.
  float drawnAlpha() const;
  // Whether the graphic catches a pointer at this screen point.
  bool Raycast(Vector2 screenPos) const;
  // The same when the caller already knows the graphic's screen rect; a
  // graphic with a shape of its own overrides this (the default is the rect).
  virtual bool Raycast(Vector2 screenPos, const Rect& screenRect) const { return screenRect.Contains(screenPos); }
};

}  // namespace Platform::UI
