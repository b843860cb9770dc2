#pragma once
// A choice among text options. A click opens or closes the list; choosing
// an option (by code or from the drawn list) sets value and closes it.
//
// Owns: the options, the chosen index and the open flag. Raises:
// onValueChanged with the new index. Writes the chosen option's text into
// captionText.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform::UI {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::string sprite;
  };

  std::vector<OptionData> options;
  Ref<Text> captionText;
  UIEvent<int> onValueChanged;

  int value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Rewrites the caption from the current option.
  void RefreshShownValue();

  bool isExpanded() const { return expanded_; }
  void Show();
  void Hide();

  void OnPointerClick(const PointerEventData& data) override;
  void OnDisable() override;

 private:
  void Set(int index, bool notify);
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace Platform::UI
