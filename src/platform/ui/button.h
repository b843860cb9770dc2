#pragma once
// A pressable element. It clicks when the pointer is released over the same
// button it went down on, and only while it is interactable (its own flag
// and every canvas group above it).
//
// Raises: onClick.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform::UI {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(const PointerEventData& data) override;
  // Clicks as a player would, if the button can be used now.
  void Press();
};

}  // namespace Platform::UI
