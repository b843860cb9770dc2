/*
 * Answers a graphic's questions about its placement, canvas and visible alpha by looking them up
 * on each call, with nothing cached.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Platform::UI {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return RootCanvasOf(gameObject()); }

float Graphic::drawnAlpha() const { return color.a * CanvasGroup::Resolve(gameObject()).alpha; }

bool Graphic::Raycast(Vector2 screenPos) const {
  const RectTransform* rt = rectTransform();
  // Without a RectTransform there is no area to hit, so the answer is false.
  return rt && Raycast(screenPos, rt->screenRect());
}

}  // namespace Platform::UI
