#pragma once
// A value as a slider and as a text field, with a reset button back to the
// initial value. The user's changes (slider, a number typed, reset) raise
// onRangeInputFieldChanged; text that is not a number changes nothing.
//
// Owns: the value and the label and range last applied. Listens to: its
// slider, text field and reset button (bound in Start). Raises:
// onRangeInputFieldChanged with itself.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace TovmarGame::Editor {

class RangeInputField : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Text> titleText;
  Platform::Ref<Platform::UI::Slider> slider;
  Platform::Ref<Platform::UI::InputField> inputField;
  Platform::Ref<Platform::UI::Button> resetButton;
  std::string title;
  float initialValue = 0;
  float sliderMinValue = 0;
  float sliderMaxValue = 1;
  Platform::UI::UIEvent<RangeInputField*> onRangeInputFieldChanged;

  float Value() const { return _value; }

  void Start() override;
  void OnDestroy() override;
  void OnSliderChanged(float value);
  void OnInputFieldChanged(const std::string& value);
  void OnResetButtonClick();

  // The whole text as one finite number, or nothing.
  static bool ParseNumber(std::string_view text, float& out);

 private:
  void SetFields(float v);
  void Changed(float v);

  std::string _title;
  float _sliderMinValue = 0;
  float _sliderMaxValue = 1;
  float _initialValue = 0;
  float _value = 0;
};

}  // namespace TovmarGame::Editor
