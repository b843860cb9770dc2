#pragma once
// Which UI element a screen point lands on: the top-most graphic that is a
// raycast target, by canvas sort order and then by hierarchy order (later
// siblings are drawn, and hit, above earlier ones). Only elements active in
// the hierarchy count, and a canvas group that does not block raycasts lets
// the point through its whole branch.
#include <vector>

#include "platform/core/math.h"

namespace Platform {
class GameObject;
}

namespace Platform::UI {

class Canvas;
class Graphic;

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

}  // namespace Platform::UI
