/*
 * Animates a notice in and out by moving it and scaling it at the same time. Awake remembers the
 * full scale and hides the content; Show and Hide then run the same animation with opposite
 * offsets and swapped scales.
 */
#include "idle/ui/alert_ui.h"

#include "platform/core/tween_manager.h"
#include "platform/ui/rect_transform.h"

namespace TovmarGame::IdleSystem {

namespace {
Platform::UI::RectTransform* RectOf(Platform::GameObject* go) {
  return go ? go->GetComponent<Platform::UI::RectTransform>() : nullptr;
}
}  // namespace

void AlertUI::Awake() {
  if (!content) return;
  if (auto* rect = RectOf(content.get())) _orjPosition = rect->anchoredPosition;
  // Read before any animation changes it, since Show grows to this scale and Hide shrinks from it.
  _orjScale = content->transform()->localScale();
  content->SetActive(false);
}

void AlertUI::Start() {
  if (text) text->text.clear();
}

void AlertUI::Show(const std::string& message) {
  if (text) text->text = message;
  Show();
}

void AlertUI::Show() {
  // The flag changes when the animation starts, so repeated calls to Show do not restart it.
  if (_shown || !content) return;
  _shown = true;
  content->SetActive(true);
  MoveAndScale(offset, {0, 0, 0}, _orjScale, showDuration, false);
}

void AlertUI::Hide() {
  if (!_shown || !content) return;
  _shown = false;
  MoveAndScale(-offset, _orjScale, {0, 0, 0}, hideDuration, true);
}

void AlertUI::MoveAndScale(Platform::Vector3 by, Platform::Vector3 fromScale, Platform::Vector3 toScale, float seconds,
                           bool hideAtEnd) {
  Platform::GameObject* go = content.get();
  auto* rect = RectOf(go);
  // Earlier tweens on these two targets would otherwise go on writing scale and position against
  // the new ones.
  Platform::Tweens::Kill(go->transform());
  Platform::Tweens::Kill(rect);
  go->transform()->SetLocalScale(fromScale);
  auto sequence = Platform::Tweens::Sequence();
  if (rect) {
    // The goal is relative to the present place: with the default offset a notice at y 0 rises to
    // 40, and a later Hide takes it back to 0.
    const Platform::Vector3 start(rect->anchoredPosition, 0);
    sequence.Append(Platform::Tweens::To(
                        rect, [rect] { return Platform::Vector3(rect->anchoredPosition, 0); },
                        [rect](const Platform::Vector3& p) { rect->anchoredPosition = {p.x, p.y}; }, start + by, seconds)
                        .SetEase(Platform::Ease::OutBack));
  }
  // Joined, the scaling runs alongside the move; without a rect it runs alone.
  sequence.Join(Platform::Tweens::Scale(go->transform(), toScale, seconds));
  Platform::Ref<Platform::GameObject> target = content;
  sequence.SetTarget(go);
  // Content is switched off only after it has shrunk, since doing so sooner would hide the
  // animation.
  if (hideAtEnd)
    sequence.OnComplete([target] {
      if (target) target->SetActive(false);
    });
}

}  // namespace TovmarGame::IdleSystem
