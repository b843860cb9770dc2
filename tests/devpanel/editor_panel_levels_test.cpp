/*
 * Checks that the panel's dropdown lists the levels in the level manager's order and that the
 * chosen entry is the one loaded. SetUp wires a menu manager, the panel, its settings page and the
 * dropdown by hand; StartLevels then supplies the level manager, and a load is followed through to
 * the current level and the stored index.
 */
#include <gtest/gtest.h>

#include "devpanel/editor_game_settings.h"
#include "devpanel/editor_panel.h"
#include "platform/core/game_object.h"
#include "platform/services/progress_stores.h"
#include "platform/ui/dropdown.h"
#include "services/level_fixture.h"
#include "services/menu_manager.h"

namespace {

using TovmarGame::Editor::EditorGameSettings;
using TovmarGame::Editor::EditorPanel;

// The panel's level list over two sorted templates, and the loads it asks
// the menu manager for.
class EditorPanelLevelsTest : public ServicesTesting::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    scene_->CreateGameObject("MenuManager")->AddComponent<TovmarGame::Managers::MenuManager>();
    Platform::GameObject* root = scene_->CreateGameObject("EditorPanel");
    panel_ = root->AddComponent<EditorPanel>();
    Platform::GameObject* page = scene_->CreateGameObject("Game", root->transform());
    panel_->gameSettings = page->AddComponent<EditorGameSettings>();
    dropdown_ = scene_->CreateGameObject("Levels", page->transform())->AddComponent<Platform::UI::Dropdown>();
    // Wired before the tests call StartLevels, so the dropdown is there when the level names are
    // filled in.
    panel_->gameSettings->levelsDropdown = dropdown_;
  }
  EditorPanel* panel_ = nullptr;
  Platform::UI::Dropdown* dropdown_ = nullptr;
};

TEST_F(EditorPanelLevelsTest, EachEntryNamesTheLevelItLoads) {
  StartLevels();
  ASSERT_EQ(dropdown_->options.size(), 2u);
  EXPECT_EQ(dropdown_->options[0].text, "Level #1 (LevelA)");
  EXPECT_EQ(dropdown_->options[1].text, "Level #2 (LevelB)");
}

TEST_F(EditorPanelLevelsTest, TheChosenEntryIsTheIndexTheLevelManagerLoads) {
  LevelManager* levels = StartLevels();
  const int shown = levels->DisplayingLevelIdx();
  // Value 1 is the second entry, "Level #2 (LevelB)", and must reach the level manager as index 1
  // without any shift.
  dropdown_->SetValue(1);
  panel_->LoadLevelButtonTapped();
  Frames(2);
  ASSERT_NE(levels->CurrentLevel(), nullptr);
  EXPECT_EQ(levels->CurrentLevelIdx(), 1);
  EXPECT_EQ(levels->CurrentLevel()->gameObject()->name(), "LevelB");
  EXPECT_EQ(levels->CurrentLevel()->state, TovmarGame::Managers::Level::State::Loaded);
  EXPECT_EQ(levels->DisplayingLevelIdx(), shown);  // a load does not renumber
  EXPECT_EQ(Platform::Services::Preferences().GetInt("CurrentLevelIndex", -1), 1);
}

}  // namespace
