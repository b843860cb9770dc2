#pragma once
// Holds the game's panels and switches them as the level flow advances; the
// one listener of the panels' buttons.
//
// Owns: nothing (the panels are scene objects). Listens to: the panels'
// buttons (it sets itself as their listener when the scene starts) and the
// level-load, level-start, level-success and level-fail channels (bound in
// the scene). Raises: the global time scale 0 while the settings are open.
#include "framework/singleton.h"
#include "levels/panels/game_panel.h"
#include "levels/panels/level_failed_panel.h"
#include "levels/panels/level_succeeded_panel.h"
#include "levels/panels/panel_listeners.h"
#include "levels/panels/settings_panel.h"
#include "levels/panels/tutorial_panel.h"
#include "offers/pop_up_panel.h"

namespace TovmarGame::Managers {

class MenuManager : public Singleton<MenuManager>,
                    public UI::IGamePanel,
                    public UI::ISettingsPanel,
                    public UI::ILevelFailedPanel,
                    public UI::ILevelSucceededPanel,
                    public UI::ITutorialPanel,
                    public UI::IEditorPanel {
 public:
  // What a loaded level's bar starts at (drawn at the bar's lowest).
  static constexpr float kLoadedLevelProgress = 0.05f;

  Platform::Ref<UI::GamePanel> gamePanel;
  Platform::Ref<UI::SettingsPanel> settingsPanel;
  Platform::Ref<UI::LevelFailedPanel> levelFailedPanel;
  Platform::Ref<UI::LevelSucceededPanel> levelSucceededPanel;
  Platform::Ref<UI::TutorialPanel> tutorialPanel;
  // The developer panel; it takes this manager as its listener itself.
  Platform::Ref<UI::Panel> editorPanel;
  // The offers' pop-ups and buttons; it has no listener and is never hidden
  // with the other panels.
  Platform::Ref<Game::Scripts::Play::PopUpPanel> popUpPanel;

  UI::GamePanel* GamePanel() const { return gamePanel.get(); }
  UI::SettingsPanel* SettingsPanel() const { return settingsPanel.get(); }
  UI::LevelFailedPanel* LevelFailedPanel() const { return levelFailedPanel.get(); }
  UI::LevelSucceededPanel* LevelSucceededPanel() const { return levelSucceededPanel.get(); }
  UI::TutorialPanel* TutorialPanel() const { return tutorialPanel.get(); }
  UI::Panel* EditorPanel() const { return editorPanel.get(); }
  Game::Scripts::Play::PopUpPanel* PopUpPanel() const { return popUpPanel.get(); }

  void Start() override;

  void GamePanelSettingsButtonTapped(UI::GamePanel* gamePanel) override;
  void GamePanelEditorButtonTapped(UI::GamePanel* gamePanel) override;
  void SettingsPanelCloseButtonTapped(UI::SettingsPanel* settingsPanel) override;
  void LevelFailedPanelTryAgainButtonTapped(UI::LevelFailedPanel* levelFailedPanel) override;
  void LevelSucceededPanelNextButtonTapped(UI::LevelSucceededPanel* levelSucceededPanel) override;
  void EditorPanelLoadLevelButtonTapped(UI::Panel* panel, int levelIdx) override;
  void EditorPanelCloseButtonTapped(UI::Panel* panel) override;

  void OnLevelLoad();
  void OnLevelStart();
  void OnLevelSuccess();
  void OnLevelFail();
  void OnPlayerTakeDamage() {}

 private:
  void HideAllPanels();
  void UpdateLevelProgressBar(float percentage);
};

}  // namespace TovmarGame::Managers
