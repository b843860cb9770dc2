#pragma once
// Shown when a level fails: its try-again button restarts the level.
//
// Owns: nothing. Raises: the try-again tap to its listener.
#include <string>

#include "levels/panels/panel.h"
#include "levels/panels/panel_listeners.h"
#include "platform/ui/text.h"

namespace TovmarGame::UI {

class LevelFailedPanel : public Panel {
 public:
  ListenerRef<ILevelFailedPanel> listener;
  Platform::Ref<Platform::UI::Text> levelText;

  void TryAgainButtonTapped() {
    if (listener) listener->LevelFailedPanelTryAgainButtonTapped(this);
  }
  void UpdateLevelText(const std::string& text) {
    if (levelText) levelText->text = text;
  }
};

}  // namespace TovmarGame::UI
