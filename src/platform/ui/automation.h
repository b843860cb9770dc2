#pragma once
// Finding UI elements by their automation names ("upgrade.Speed.buy"), the
// names scripts and the state dump use. Searches every loaded scene,
// including inactive elements, so a script can say an element is hidden
// rather than missing.
#include <string>
#include <string_view>
#include <vector>

namespace Platform::UI {

class RectTransform;

RectTransform* FindByAutomationName(std::string_view name);
// Every element with an automation name, in scene order.
void FindAllNamed(std::vector<RectTransform*>& out);

// Shown: active in the hierarchy.
bool IsVisible(const RectTransform* element);
// A player could use it: its selectable (if any) is interactable and every
// canvas group above allows interaction.
bool IsInteractable(const RectTransform* element);
// The first shown, non-empty text at or below the element (else its first
// text, shown or not), or "": the labels of buttons.
std::string TextOf(const RectTransform* element);

}  // namespace Platform::UI
