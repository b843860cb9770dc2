#pragma once
// Small helpers the scene builders use to lay out UI elements in the
// 1080 x 1920 reference frame of a canvas.
#include <string>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Content::UIBuilder {

using Platform::Color;
using Platform::GameObject;
using Platform::Vector2;

// A screen-space canvas that scales with the screen width.
GameObject* MakeCanvas(Platform::Scene& scene, std::string name, int sortingOrder = 0);

// An element anchored at `anchor` (fractions of the parent), its pivot at
// the same point unless given, offset by `pos`, of `size` reference units.
GameObject* MakeRect(GameObject* parent, std::string name, Vector2 anchor, Vector2 pos, Vector2 size);
GameObject* MakeRect(GameObject* parent, std::string name, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size);
// An element that covers its parent.
GameObject* MakeStretched(GameObject* parent, std::string name);

Platform::UI::Image* AddImage(GameObject* go, Color color, bool raycastTarget = false);
Platform::UI::Text* AddText(GameObject* go, std::string text, int fontSize, Color color,
                            Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::MiddleCenter,
                            bool bold = true);
// A button with a background image and a label child named "Label".
Platform::UI::Button* AddButton(GameObject* go, std::string automationName, Color background);
Platform::UI::Text* ButtonLabel(GameObject* buttonObject);

// A button whose click reaches `action` on `component` while it lives.
template <class T, class F>
Platform::UI::Button* ButtonTo(GameObject* go, std::string automationName, Color colour, std::string label,
                               T* component, F action) {
  Platform::UI::Button* button = AddButton(go, std::move(automationName), colour);
  ButtonLabel(go)->text = std::move(label);
  Platform::Ref<T> ref(component);
  button->onClick.AddListener([ref, action] {
    if (ref) action(*ref);
  });
  return button;
}

}  // namespace Content::UIBuilder
