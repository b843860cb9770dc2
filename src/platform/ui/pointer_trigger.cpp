/*
 * Whichever comes first, pointer up or disable, clears held_ and raises onPointerUp; the other
 * then returns early.
 */
#include "platform/ui/pointer_trigger.h"

namespace Platform::UI {

void PointerTrigger::OnPointerDown(const PointerEventData&) {
  held_ = true;
  onPointerDown.Raise();
}

void PointerTrigger::OnPointerUp(const PointerEventData&) {
  if (!held_) return;
  held_ = false;
  onPointerUp.Raise();
}

void PointerTrigger::OnDisable() {
  if (!held_) return;
  held_ = false;
  onPointerUp.Raise();
}

}  // namespace Platform::UI
