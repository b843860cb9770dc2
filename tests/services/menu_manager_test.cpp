/*
 * Checks which panels the menu manager shows, which level is current and how the time scale moves.
 * Level events reach the manager through the channels, while button taps are made by calling its
 * handlers directly. SetUp builds the menu before any level exists, so StartLevels gives the menu
 * both its first frames and its first level load.
 */
#include "services/menu_manager.h"

#include <gtest/gtest.h>

#include "content/game_services.h"
#include "platform/core/time.h"
#include "services/game_manager.h"
#include "services/level_fixture.h"

namespace {

using TovmarGame::Managers::GameManager;
using TovmarGame::Managers::MenuManager;
namespace UI = TovmarGame::UI;

// The menu manager over bare panels, bound to the level channels as the
// scene binds it.
class MenuManagerTest : public ServicesTesting::LevelFixture {
 protected:
  // The base SetUp has to come first, because it creates the engine and the scene that everything
  // below is added to.
  void SetUp() override {
    LevelFixture::SetUp();
    // A scale other than 1, set before the menu manager's first frame, lets a test tell a restored
    // value from a plain reset to 1.
    Platform::Time::SetTimeScale(0.5f);  // the scene starts slowed down
    scene_->CreateGameObject("GameManager")->AddComponent<GameManager>();
    Platform::GameObject* go = scene_->CreateGameObject("MenuManager");
    menu_ = go->AddComponent<MenuManager>();
    menu_->gamePanel = Panel<UI::GamePanel>("GamePanel");
    // The button has its own object under the game panel, so it can be hidden while the panel
    // itself stays active.
    menu_->gamePanel->settingsButton =
        scene_->CreateGameObject("Settings", menu_->gamePanel->transform())->AddComponent<Platform::UI::Button>();
    menu_->settingsPanel = Panel<UI::SettingsPanel>("SettingsPanel");
    menu_->levelFailedPanel = Panel<UI::LevelFailedPanel>("LevelFailedPanel");
    menu_->levelSucceededPanel = Panel<UI::LevelSucceededPanel>("LevelSucceededPanel");
    menu_->tutorialPanel = Panel<UI::TutorialPanel>("TutorialPanel");
    menu_->editorPanel = Panel<UI::Panel>("EditorPanel");
    Content::Listen(go, &Channels().onLevelLoad, [this] { menu_->OnLevelLoad(); });
    Content::Listen(go, &Channels().onLevelStart, [this] { menu_->OnLevelStart(); });
    Content::Listen(go, &Channels().onLevelSuccess, [this] { menu_->OnLevelSuccess(); });
    Content::Listen(go, &Channels().onLevelFail, [this] { menu_->OnLevelFail(); });
  }
  template <class P>
  P* Panel(const char* name) {
    return scene_->CreateGameObject(name)->AddComponent<P>();
  }
  static bool Shown(const UI::Panel* panel) { return panel->gameObject()->activeSelf(); }

  MenuManager* menu_ = nullptr;
};

TEST_F(MenuManagerTest, ItListensToEveryPanelsButtons) {
  StartLevels();
  // No test code sets these listeners: the manager has put itself there during the first frames.
  // The casts name the interface part of the manager that each panel points to, as one object
  // serves all five.
  EXPECT_EQ(menu_->GamePanel()->listener.get(), static_cast<UI::IGamePanel*>(menu_));
  EXPECT_EQ(menu_->SettingsPanel()->listener.get(), static_cast<UI::ISettingsPanel*>(menu_));
  EXPECT_EQ(menu_->LevelFailedPanel()->listener.get(), static_cast<UI::ILevelFailedPanel*>(menu_));
  EXPECT_EQ(menu_->LevelSucceededPanel()->listener.get(), static_cast<UI::ILevelSucceededPanel*>(menu_));
  EXPECT_EQ(menu_->TutorialPanel()->listener.get(), static_cast<UI::ITutorialPanel*>(menu_));
}

TEST_F(MenuManagerTest, ClosingTheSettingsRestoresTheTimeScaleFoundAtTheStartNotOne) {
  StartLevels();
  menu_->GamePanelSettingsButtonTapped(menu_->GamePanel());
  // Opening the settings stops game time and hides both the settings button and the tutorial.
  // Closing has to undo all three.
  EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
  EXPECT_FALSE(menu_->GamePanel()->settingsButton->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(menu_->TutorialPanel()));
  menu_->SettingsPanelCloseButtonTapped(menu_->SettingsPanel());
  EXPECT_EQ(Platform::Time::timeScale(), 0.5f);
  EXPECT_TRUE(menu_->GamePanel()->settingsButton->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(menu_->TutorialPanel()));
}

TEST_F(MenuManagerTest, TheLevelFlowHidesEveryListedPanelAndLeavesOthersAlone) {
  // This object is in none of the manager's panel fields, so the level flow must leave it active.
  Platform::GameObject* popUp = scene_->CreateGameObject("PopUpPanel");
  StartLevels();
  // The editor panel is opened first so that the success event has one more listed panel to hide.
  menu_->GamePanelEditorButtonTapped(menu_->GamePanel());
  EXPECT_TRUE(Shown(menu_->EditorPanel()));
  LevelManager::Instance()->SuccessCurrentLevel();
  EXPECT_FALSE(Shown(menu_->EditorPanel()));
  EXPECT_FALSE(Shown(menu_->GamePanel()));
  EXPECT_TRUE(Shown(menu_->LevelSucceededPanel()));
  EXPECT_TRUE(popUp->activeSelf());

  menu_->LevelSucceededPanelNextButtonTapped(menu_->LevelSucceededPanel());
  // The next level comes up over the following ticks, and the index is read after them.
  Frames(2);
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIdx(), 1);
  EXPECT_TRUE(Shown(menu_->GamePanel()));
  EXPECT_TRUE(Shown(menu_->TutorialPanel()));
  EXPECT_FALSE(Shown(menu_->LevelSucceededPanel()));

  // The argument is a level index, not a displayed number: 0 leads back to the first level.
  menu_->EditorPanelLoadLevelButtonTapped(menu_->EditorPanel(), 0);
  Frames(2);
  EXPECT_EQ(LevelManager::Instance()->CurrentLevelIdx(), 0);
  // Opened again first, so that the close tap has a shown panel to hide.
  menu_->GamePanelEditorButtonTapped(menu_->GamePanel());
  menu_->EditorPanelCloseButtonTapped(menu_->EditorPanel());
  EXPECT_FALSE(Shown(menu_->EditorPanel()));
}

}  // namespace
