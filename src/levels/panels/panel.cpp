/*
 * Links a panel to the panels directly around it in the scene tree at start, and shows or hides it
 * by switching its whole object; a neighbour without a Panel is skipped, not searched past.
 */
#include "levels/panels/panel.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace TovmarGame::UI {

void Panel::Start() {
  children.clear();
  for (Platform::Transform* child : transform()->children()) {
    if (auto* panel = child->gameObject()->GetComponent<Panel>()) children.emplace_back(panel);
  }
  Platform::Transform* up = transform()->parent();
  parent = up ? up->gameObject()->GetComponent<Panel>() : nullptr;
}

void Panel::Display() { gameObject()->SetActive(true); }

void Panel::Hide() { gameObject()->SetActive(false); }

}  // namespace TovmarGame::UI
