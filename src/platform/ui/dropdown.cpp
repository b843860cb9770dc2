/*
 * Keeps the chosen index, the open flag and the caption in step. Both setters go through Set,
 * which clamps the index, closes the list and rewrites the caption before telling listeners.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/ui/text.h"

namespace Platform::UI {

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
  // An empty list gives 0 here rather than -1, keeping the clamp bounds in order; with three
  // options, index 7 becomes 2.
  const int last = std::max(0, static_cast<int>(options.size()) - 1);
  const int next = std::clamp(index, 0, last);
  const bool changed = next != value_;
  value_ = next;
  expanded_ = false;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, {}});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Listeners are not told of this reset.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.get();
  if (!caption) return;
  const bool has = value_ >= 0 && value_ < static_cast<int>(options.size());
  caption->text = has ? options[static_cast<size_t>(value_)].text : std::string();
}

void Dropdown::Show() {
  if (IsInteractable()) expanded_ = true;
}
void Dropdown::Hide() { expanded_ = false; }

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (expanded_)
    Hide();
  else
    Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  expanded_ = false;
}

}  // namespace Platform::UI
