#pragma once
// Which UI element a screen point lands on: the top-most graphic that is a
// raycast target, by canvas sort order and then by hierarchy order (later
// siblings are drawn, and hit, above earlier ones). Only elements active in
// the hierarchy count, and a canvas group that does not block raycasts lets
// the point through its whole branch.
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

namespace Platform {
class GameObject;
}

namespace Platform::UI {

class Canvas;

struct UIRaycastHit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  GameObject* gameObject() const;
  explicit operator bool() const { return graphic != nullptr; }
};

// `scratch` keeps its capacity between calls so a steady frame allocates nothing.
UIRaycastHit RaycastUI(Vector2 screenPos, std::vector<Canvas*>& scratch);
// The same with an internal scratch list (not for use from several threads).
UIRaycastHit RaycastUI(Vector2 screenPos);

// A graphic a raycast would put to the test, and the screen rect it would
// test it at.
struct UIRaycastTarget {
  const Graphic* graphic;
  Rect screen;
  bool Catches(Vector2 screenPos) const { return graphic->Raycast(screenPos, screen); }
};
// Every graphic any raycast would test, over every canvas it would walk:
// RaycastUI(p) hits exactly when one of them catches p. The walk does not
// depend on the point, so one walk answers for many points of one moment.
void CollectRaycastTargets(std::vector<UIRaycastTarget>& out, std::vector<Canvas*>& scratch);

}  // namespace Platform::UI
