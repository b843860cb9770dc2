/*
 * Keeps the number and its text in step: SetValue and Step both redraw after a change, but only
 * Step clamps and raises the event.
 */
#include "devpanel/editor_input_field.h"

#include <algorithm>

#include "framework/utilities/invariant_text.h"

namespace TovmarGame::Editor {

void EditorInputField::Start() {
  if (titleTxtMesh) titleTxtMesh->text = title;
  RefreshText();
}

void EditorInputField::SetValue(float newValue) {
  value = newValue;
  RefreshText();
}

void EditorInputField::OnIncreaseButtonTapped0() { Step(changeRatio); }
void EditorInputField::OnDecreaseButtonTapped0() { Step(-changeRatio); }

void EditorInputField::Step(float by) {
  // std::clamp needs its lower bound to be no greater than its upper one. With a minimum of 2 and
  // a maximum of 1 the upper bound becomes 2, and the value is held at 2.
  value = std::clamp(value + by, minValue, std::max(minValue, maxValue));
  RefreshText();
  onValueChanged.Invoke(value);
}

void EditorInputField::RefreshText() {
  if (valueTxtMesh) valueTxtMesh->text = Utilities::InvariantFloat(value);
}

}  // namespace TovmarGame::Editor
