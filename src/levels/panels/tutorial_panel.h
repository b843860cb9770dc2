#pragma once
// The "tap to start" panel, shown while a loaded level waits for its first
// touch.
//
// Owns: nothing. Raises: nothing (its listener has no operations).
#include "levels/panels/panel.h"
#include "levels/panels/panel_listeners.h"

namespace TovmarGame::UI {

class TutorialPanel : public Panel {
 public:
  ListenerRef<ITutorialPanel> listener;
};

}  // namespace TovmarGame::UI
