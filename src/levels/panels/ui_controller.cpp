/*
 * Hands the loaded level's number to the game panel in two forms, a prefixed text and the bare
 * number: 7 gives "LEVEL 7" and 7. Without a game panel nothing is written.
 */
#include "levels/panels/ui_controller.h"

#include <string>

#include "levels/level_manager.h"
#include "levels/panels/game_panel.h"
#include "services/menu_manager.h"

namespace TovmarGame::UI {

void UIController::OnLevelLoad() { UpdateLevelIndex(Managers::LevelManager::Instance()->DisplayingLevelIdx()); }

void UIController::UpdateLevelIndex(int displayingLevelIndex) {
  GamePanel* gamePanel = Managers::MenuManager::Instance()->GamePanel();
  if (!gamePanel) return;
  gamePanel->UpdateLevelIndex(kLevelPrefix + std::to_string(displayingLevelIndex), displayingLevelIndex);
}

}  // namespace TovmarGame::UI
