#pragma once
// Base of every panel: a screen-space object that is shown and hidden as a
// whole, and knows the panels directly above and below it.
//
// Owns: nothing but its links. Listens to: nothing. Raises: nothing.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace TovmarGame::UI {

class Panel : public Platform::Component {
 public:
  Platform::Ref<Panel> parent;
  std::vector<Platform::Ref<Panel>> children;

  // The base start step: finds the parent and child panels.
  void Start() override;
  virtual void Display();
  virtual void Hide();
};

}  // namespace TovmarGame::UI
