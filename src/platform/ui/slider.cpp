/*
 * Turns pointer positions and set calls into a value, and moves the fill and handle to match.
 * Changes to value_ go through Set, which clamps, stores, updates the anchors and then notifies;
 * the range setters send the current value through it again. A pointer position becomes a fraction
 * of the screen rect along the slider's axis, flipped for reversed directions.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Platform::UI {

float Slider::Clamp(float v) const {
  if (!(v == v)) v = minValue_;  // NaN
  // std::clamp is undefined when low exceeds high, which setting min and max one at a time can
  // cause.
  v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  const float next = Clamp(v);
  const bool changed = next != value_;
  value_ = next;
  UpdateVisuals();
  // Raised last, so listeners find the new value and anchors already in place.
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::SetFromPointer(Vector2 screenPos) {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  const Rect r = rt->screenRect();
  const int axis = vertical() ? 1 : 0;
  const float length = r.size()[axis];
  // A rect scaled to nothing has no length to divide by.
  if (length <= 0) return;
  float t = (screenPos[axis] - r.min()[axis]) / length;
  if (reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const int axis = vertical() ? 1 : 0;
  if (RectTransform* fill = fillRect.get()) {
    // Reversed, the fill grows from the far end: at t = 0.25 it spans 0.75 to 1.
    fill->anchorMin[axis] = reversed() ? 1 - t : 0;
    fill->anchorMax[axis] = reversed() ? 1 : t;
  }
  if (RectTransform* handle = handleRect.get()) {
    const float at = reversed() ? 1 - t : t;
    handle->anchorMin[axis] = handle->anchorMax[axis] = at;
  }
}

}  // namespace Platform::UI
