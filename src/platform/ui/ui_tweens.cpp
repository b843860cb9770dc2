/*
 * Each function hands Tweens::To a target, a getter, a setter, an end value and a duration. A null
 * element gives a default Tween; otherwise both lambdas capture a Ref instead of the raw pointer,
 * so a dead element reads as a neutral value and a write to it is dropped.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Platform::UI {

// Each setter re-checks its element: the tween manager kills a tween whose
// target died, but a getter or setter must never run on a dead element.

Tween UITweens::FillAmount(Image* image, float to, float duration) {
  if (!image) return {};
  Ref<Image> ref(image);
  return Tweens::To(
      image, [ref] { return ref ? ref->fillAmount() : 0.0f; },
      [ref](float v) {
        if (ref) ref->SetFillAmount(v);
      },
      to, duration);
}

Tween UITweens::Fade(Graphic* graphic, float to, float duration) {
  if (!graphic) return {};
  Ref<Graphic> ref(graphic);
  return Tweens::To(
      graphic, [ref] { return ref ? ref->color.a : 0.0f; },
      [ref](float v) {
        // Touches alpha alone, so r, g and b set elsewhere during the fade survive; a Color tween
        // writes all four channels and would compete with it.
        if (ref) ref->color.a = v;
      },
      to, duration);
}

Tween UITweens::Fade(CanvasGroup* group, float to, float duration) {
  if (!group) return {};
  Ref<CanvasGroup> ref(group);
  return Tweens::To(
      group, [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float v) {
        if (ref) ref->alpha = v;
      },
      to, duration);
}

Tween UITweens::Color(Graphic* graphic, const Platform::Color& to, float duration) {
  if (!graphic) return {};
  Ref<Graphic> ref(graphic);
  return Tweens::To(
      graphic, [ref] { return ref ? ref->color : Platform::Color{}; },
      [ref](const Platform::Color& c) {
        if (ref) ref->color = c;
      },
      to, duration);
}

Tween UITweens::AnchorPos(RectTransform* rect, Vector2 to, float duration) {
  if (!rect) return {};
  Ref<RectTransform> ref(rect);
  // The position travels as a Vector3 with z at 0, and the setter takes back only x and y.
  return Tweens::To(
      rect, [ref] { return ref ? Vector3(ref->anchoredPosition, 0) : Vector3(0); },
      [ref](const Vector3& v) {
        if (ref) ref->anchoredPosition = {v.x, v.y};
      },
      Vector3(to, 0), duration);
}

}  // namespace Platform::UI
