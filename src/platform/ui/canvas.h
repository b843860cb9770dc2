#pragma once
// The root of a UI tree, drawn over the 3D scene. Lays its elements out in a
// reference frame (1080 x 1920 by default) scaled to the screen, matching the
// screen's width, height or a blend of both, like a phone game's UI scaler.
//
// Owns: the reference resolution, the match blend and the sort order, and
// the scale last worked out from them.
// Canvases with a higher sortingOrder are drawn, and hit, above lower ones;
// equal orders stack in scene order. A canvas inside another canvas is part
// of its parent's tree.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Platform::UI {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  Vector2 referenceResolution{1080, 1920};
  // 0 matches the screen width, 1 the height; values between blend the two.
  float matchWidthOrHeight = 0;

  // Pixels per reference unit on the current screen.
  float scaleFactor() const;
  // The canvas size in reference units on the current screen.
  Vector2 size() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas();

  // Reference units (origin bottom left of the canvas) to screen pixels.
  Vector2 ToScreen(Vector2 canvasPoint) const { return canvasPoint * scaleFactor(); }
  Vector2 FromScreen(Vector2 screenPoint) const { return screenPoint / scaleFactor(); }

  // A UI without an event system could not be pressed: the first canvas makes one.
  void Awake() override;
  // Enabled canvases are listed with the event system, so a raycast never
  // has to search the whole world for them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Pixels per reference unit for this scaler on the current screen.
  static float ScaleFor(Vector2 reference, float blend);
  // The last scale worked out and what it was worked out from: every raycast
  // asks each canvas, and the screen and the scaler rarely change.
  struct ScaleMemo {
    Vector2 reference{0, 0};
    float match = 0;
    int width = -1, height = -1;
    float scale = 1;
  };
  mutable ScaleMemo memo_;
};

// The top-most canvas above an object, or null when it is not in a UI tree.
Canvas* RootCanvasOf(const GameObject* go);

// Enabled root canvases of every loaded scene, bottom first (draw order).
// Fills `out` (cleared first) so a caller can keep its capacity.
void CollectRootCanvases(std::vector<Canvas*>& out);

}  // namespace Platform::UI
