/*
 * Sends pointer clicks and direct presses through one interactable check before onClick.
 */
#include "platform/ui/button.h"

namespace Platform::UI {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace Platform::UI
