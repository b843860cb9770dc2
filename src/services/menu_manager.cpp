/*
 * Turns button taps and level-flow events into panels shown and hidden, and passes taps that
 * change the level on to LevelManager. The level events then come back through the OnLevel
 * methods, which hide the whole set before showing what the new state needs. Start has to run
 * first, because it registers this manager with the panels that report taps.
 */
#include "services/menu_manager.h"

#include "levels/level_manager.h"
#include "platform/core/time.h"
#include "services/game_manager.h"

namespace TovmarGame::Managers {

namespace {

// Panels are optional scene references; an unset one is skipped, so callers need no check of their
// own.
template <class P>
void Show(const Platform::Ref<P>& panel) {
  if (panel) panel->Display();
}

template <class P>
void Conceal(const Platform::Ref<P>& panel) {
  if (panel) panel->Hide();
}

}  // namespace

void MenuManager::Start() {
  if (gamePanel) gamePanel->listener = this;
  if (settingsPanel) settingsPanel->listener = this;
  if (levelFailedPanel) levelFailedPanel->listener = this;
  if (levelSucceededPanel) levelSucceededPanel->listener = this;
  if (tutorialPanel) tutorialPanel->listener = this;
}

void MenuManager::GamePanelSettingsButtonTapped(UI::GamePanel*) {
  Platform::Time::SetTimeScale(0);
  // The settings button stays hidden while the settings are open; the close handler brings it
  // back.
  if (gamePanel) gamePanel->DisplaySettingsButton(false);
  Conceal(tutorialPanel);
  Show(settingsPanel);
}

void MenuManager::GamePanelEditorButtonTapped(UI::GamePanel*) { Show(editorPanel); }

void MenuManager::SettingsPanelCloseButtonTapped(UI::SettingsPanel*) {
  GameManager::Instance()->ResumeGame();
  Conceal(settingsPanel);
  if (gamePanel) gamePanel->DisplaySettingsButton(true);
  // Before the first touch the "tap to start" hint comes back.
  const Level* level = LevelManager::Instance()->CurrentLevel();
  // The level's state decides this, not whether the hint was visible when the settings opened. A
  // level in another state, such as one already being played, gets no hint.
  if (level && (level->state == Level::State::NotLoaded || level->state == Level::State::Loaded)) Show(tutorialPanel);
}

void MenuManager::LevelFailedPanelTryAgainButtonTapped(UI::LevelFailedPanel*) {
  LevelManager::Instance()->RestartCurrentLevel();
}

void MenuManager::LevelSucceededPanelNextButtonTapped(UI::LevelSucceededPanel*) {
  LevelManager::Instance()->LoadNextLevel();
}

void MenuManager::EditorPanelLoadLevelButtonTapped(UI::Panel*, int levelIdx) {
  LevelManager::Instance()->LoadLevel(levelIdx);
}

void MenuManager::EditorPanelCloseButtonTapped(UI::Panel*) { Conceal(editorPanel); }

void MenuManager::OnLevelLoad() {
  // Hiding comes first so that a success or failure panel left from the previous level is gone
  // before the game panel and the hint appear.
  HideAllPanels();
  UpdateLevelProgressBar(kLoadedLevelProgress);
  Show(gamePanel);
  Show(tutorialPanel);
}

void MenuManager::OnLevelStart() { Conceal(tutorialPanel); }

void MenuManager::OnLevelSuccess() {
  HideAllPanels();
  Show(levelSucceededPanel);
}

void MenuManager::OnLevelFail() {
  HideAllPanels();
  Show(levelFailedPanel);
}

// The offer pop-up is not a panel of this list: it stays through the level
// flow.
void MenuManager::HideAllPanels() {
  Conceal(gamePanel);
  Conceal(settingsPanel);
  Conceal(levelSucceededPanel);
  Conceal(levelFailedPanel);
  Conceal(tutorialPanel);
  Conceal(editorPanel);
}

void MenuManager::UpdateLevelProgressBar(float percentage) {
  if (gamePanel) gamePanel->UpdateProgressBar(percentage);
}

}  // namespace TovmarGame::Managers
