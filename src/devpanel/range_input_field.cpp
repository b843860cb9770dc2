/*
 * Start copies the settings, binds the widgets and shows the first value. From then on slider,
 * text and reset input meet in Changed, which stores and displays the value before telling
 * listeners, so they can read it through Value(). SetFields writes the widgets without notifying,
 * which keeps one widget's update from coming back as another change.
 */
#include "devpanel/range_input_field.h"

#include <charconv>
#include <cmath>

#include "framework/utilities/invariant_text.h"

namespace TovmarGame::Editor {

void RangeInputField::Start() {
  _title = title;
  _initialValue = initialValue;
  _sliderMinValue = sliderMinValue;
  _sliderMaxValue = sliderMaxValue;
  if (titleText) titleText->text = _title;
  if (slider) {
    slider->SetMinValue(_sliderMinValue);
    slider->SetMaxValue(_sliderMaxValue);
    // Added after the range is set, so an event raised by setting it cannot reach OnSliderChanged.
    slider->onValueChanged.AddListener([this](float v) { OnSliderChanged(v); }, this);
  }
  // The text is taken when the edit ends, not at every typed character.
  if (inputField) inputField->onEndEdit.AddListener([this](const std::string& t) { OnInputFieldChanged(t); }, this);
  if (resetButton) resetButton->onClick.AddListener([this] { OnResetButtonClick(); }, this);
  // Not Changed: the starting value is shown without raising the event.
  SetFields(_initialValue);
}

void RangeInputField::OnDestroy() {
  // The listeners capture this, so they must not outlive the component.
  if (slider) slider->onValueChanged.RemoveListeners(this);
  if (inputField) inputField->onEndEdit.RemoveListeners(this);
  if (resetButton) resetButton->onClick.RemoveListeners(this);
}

void RangeInputField::OnSliderChanged(float value) { Changed(value); }

void RangeInputField::OnInputFieldChanged(const std::string& value) {
  float v = 0;
  if (ParseNumber(value, v)) Changed(v);
}

// Reads the public field because SetFields overwrites _initialValue with each new value.
void RangeInputField::OnResetButtonClick() { Changed(initialValue); }

void RangeInputField::Changed(float v) {
  SetFields(v);
  onRangeInputFieldChanged.Invoke(this);
}

void RangeInputField::SetFields(float v) {
  _initialValue = v;
  _value = v;
  if (slider) slider->SetValueWithoutNotify(v);
  if (inputField) inputField->SetTextWithoutNotify(Utilities::InvariantFloat(v));
}

bool RangeInputField::ParseNumber(std::string_view text, float& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  float v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Checking end refuses "12abc", and isfinite refuses "inf" and "nan", which from_chars parses.
  // On failure out keeps its old value.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace TovmarGame::Editor
