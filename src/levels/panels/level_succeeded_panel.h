#pragma once
// Shown when a level succeeds: its next button loads the next level.
//
// Owns: nothing. Raises: the next tap to its listener.
#include <string>

#include "levels/panels/panel.h"
#include "levels/panels/panel_listeners.h"
#include "platform/ui/text.h"

namespace TovmarGame::UI {

class LevelSucceededPanel : public Panel {
 public:
  ListenerRef<ILevelSucceededPanel> listener;
  Platform::Ref<Platform::UI::Text> levelText;

  void NextButtonTapped() {
    if (listener) listener->LevelSucceededPanelNextButtonTapped(this);
  }
  // The succeeded panel shows no level text.
  void UpdateLevelText(const std::string&) {}
};

}  // namespace TovmarGame::UI
