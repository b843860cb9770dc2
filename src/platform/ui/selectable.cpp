/*
 * Records pointer and selection flags and works out the drawn state from them whenever it is asked
 * for, so no stored state can go stale. A press is taken only while interactable, but release,
 * enter and exit are recorded regardless.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"

namespace Platform::UI {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::Resolve(gameObject()).interactable;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // Dragging a press off the element ends Pressed but leaves pointerDown_ set, so coming back
  // before release shows Pressed again.
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  if (selected_) return SelectionState::Selected;
  return SelectionState::Normal;
}

Color Selectable::stateColor() const {
  switch (currentSelectionState()) {
    case SelectionState::Highlighted: return colors.highlightedColor;
    case SelectionState::Pressed: return colors.pressedColor;
    case SelectionState::Selected: return colors.selectedColor;
    case SelectionState::Disabled: return colors.disabledColor;
    default: return colors.normalColor;
  }
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  EventSystem::current().SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerUp(const PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(const PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(const PointerEventData&) { pointerInside_ = false; }

void Selectable::OnDisable() {
  // Without this, an element disabled under the pointer would come back still highlighted or
  // pressed.
  pointerInside_ = pointerDown_ = false;
}

}  // namespace Platform::UI
