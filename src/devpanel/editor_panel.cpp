#include "devpanel/editor_panel.h"

#include "devpanel/developer_settings.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "services/game_manager.h"
#include "services/menu_manager.h"

namespace TovmarGame::Editor {

void EditorPanel::Start() {
  UI::Panel::Start();
  if (!listener) listener = Managers::MenuManager::Instance();
  if (gameSettings) gameSettings->FillLevels();
}

void EditorPanel::Display() {
  if (!Settings::DeveloperSettings::IsDeveloperDevice()) {
    Platform::Log::Warning("developer panel: not a developer device; the panel stays closed");
    return;
  }
  UI::Panel::Display();
}

// The pages are put back behind the keypad only once the panel is out of
// the hierarchy, so the swap pauses and resumes nothing.
void EditorPanel::Hide() {
  UI::Panel::Hide();
  if (homePage) homePage->gameObject()->SetActive(false);
  if (loginPage) loginPage->gameObject()->SetActive(true);
}

void EditorPanel::LoadLevelButtonTapped() {
  if (!gameSettings || !gameSettings->levelsDropdown) return;
  if (listener) listener->EditorPanelLoadLevelButtonTapped(this, gameSettings->levelsDropdown->value());
}

void EditorPanel::CloseButtonTapped() {
  Managers::GameManager::Instance()->ResumeGame();
  if (listener) listener->EditorPanelCloseButtonTapped(this);
}

void EditorPanel::TogglePage() {
  if (!loginPage || !homePage) return;
  // The page that goes hides first: its resume must not undo the pause of
  // the page that comes.
  Platform::GameObject* login = loginPage->gameObject();
  Platform::GameObject* home = homePage->gameObject();
  const bool onLogin = login->activeSelf();
  (onLogin ? login : home)->SetActive(false);
  (onLogin ? home : login)->SetActive(true);
}

}  // namespace TovmarGame::Editor
