#pragma once
// Tween shortcuts for UI values, built on the engine's plain value tweens:
// the element is the target, so destroying it kills the tween and
// Tweens::Kill(element) stops it.
#include "platform/core/tween_manager.h"

namespace Platform::UI {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UITweens {
 public:
  static Tween FillAmount(Image* image, float to, float duration);
  // The colour's alpha only.
  static Tween Fade(Graphic* graphic, float to, float duration);
  static Tween Fade(CanvasGroup* group, float to, float duration);
  static Tween Color(Graphic* graphic, const Platform::Color& to, float duration);
  static Tween AnchorPos(RectTransform* rect, Vector2 to, float duration);
};

}  // namespace Platform::UI
