#pragma once
// A one-line text box. Selecting it (pointer down) focuses it; while focused
// it takes the frame's typed text, filtered by its content type and cut at
// its character limit; Backspace deletes, Return or Escape ends the edit, and
// so does selecting anything else.
//
// Owns: the text, the limit, the content type and the focus flag. Raises:
// onValueChanged on every change of the text, onEndEdit when editing ends.
// Writes the shown text (masked for passwords) into textComponent.
#include <string>

#include "platform/core/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform::UI {

class Text;

class InputField : public Selectable {
 public:
  enum class ContentType {
    Standard = 0, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name,
    EmailAddress, Password, Pin, Custom
  };

  int characterLimit = 0;  // 0: no limit
  ContentType contentType = ContentType::Standard;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while the text is empty
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(const std::string& t);
  void SetTextWithoutNotify(const std::string& t);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Whether a typed character may join `current` under the content type.
  static bool Accepts(ContentType type, const std::string& current, char ch);

  void Update() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnDisable() override;

 private:
  void Set(const std::string& t, bool notify);
  std::string Filter(const std::string& t) const;
  void RefreshShown();

  std::string text_;
  bool focused_ = false;
};

}  // namespace Platform::UI
