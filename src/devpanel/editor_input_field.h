#pragma once
// A number with minus and plus buttons: each press steps it by changeRatio
// within [minValue, maxValue]; a value set by code is kept as set.
//
// Owns: the value. Listens to: its plus and minus buttons (bound in the
// scene). Writes: its title and value texts. Raises: onValueChanged after a
// press (scene wiring binds it to what the field tunes).
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace TovmarGame::Editor {

class EditorInputField : public Platform::Component {
 public:
  std::string title;
  float value = 0;
  float changeRatio = 1;
  Platform::Ref<Platform::UI::Text> titleTxtMesh;
  Platform::Ref<Platform::UI::Text> valueTxtMesh;
  float minValue = 0;
  float maxValue = 1;
  Platform::UI::UIEvent<float> onValueChanged;

  void Start() override;
  void SetValue(float newValue);
  float GetValue() const { return value; }
  void OnIncreaseButtonTapped0();
  void OnDecreaseButtonTapped0();

 private:
  void Step(float by);
  void RefreshText();
};

}  // namespace TovmarGame::Editor
