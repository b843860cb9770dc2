/*
 * Checks the game's panels, buttons, stored settings, sounds, haptics and level reports in the
 * running scene. Cases find elements by automation name and press their buttons directly, then
 * compare the panels shown with an expected list. Panel changes are mostly visible at once, while
 * closing the settings and loading a level need frames to be played. A second Run reads back what
 * the first one stored, and panel pointers have to be fetched again after it.
 */
#include "content/game_ui.h"

#include <gtest/gtest.h>

#include "content/game_scene_fixture.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/scenes.h"
#include "levels/level_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/core/engine.h"
#include "platform/services/haptics.h"
#include "platform/core/time.h"
#include "platform/ui/automation.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/menu_manager.h"
#include "services/persist_manager.h"
#include "services/sound_manager.h"
#include "platform/scenes/scene_loader.h"
#include "platform/services/analytics_sink.h"
#include "platform/services/progress_stores.h"
#include "platform/services/remote_config.h"
#include "platform/services/temp_data_dir.h"

namespace {

using TovmarGame::Managers::LevelManager;

// The whole game scene over a fresh data directory.
class GameUITest : public GameSceneFixture {
 protected:
  // Analytics are switched on here because MainLines reads the file they are written to.
  void Run() { GameSceneFixture::Run({.frames = 5, .analytics = true}); }
  // EXPECT is used because a fatal gtest assertion cannot return from a function that has a
  // result. A missing element is therefore reported by name and null is still returned.
  static Platform::UI::RectTransform* Element(std::string_view name) {
    Platform::UI::RectTransform* element = Platform::UI::FindByAutomationName(name);
    EXPECT_NE(element, nullptr) << name;
    return element;
  }
  static bool Visible(std::string_view name) { return Platform::UI::IsVisible(Element(name)); }
  // Presses the button component itself, without a touch or a ray, so it needs no tick and works
  // while the game is paused. The assertion leaves only this helper: after a failure the calling
  // case goes on.
  static void Click(std::string_view name) {
    ASSERT_TRUE(Visible(name)) << name;
    Element(name)->GetComponent<Platform::UI::Button>()->Press();
  }
  // Which panels of the menu manager are shown, in its order.
  static std::vector<std::string> ShownPanels() {
    auto* menu = TovmarGame::Managers::MenuManager::Instance();
    std::vector<std::string> shown;
    // The fixed order of this table is the order of the result, so expected lists must name panels
    // in the same order, as in game before tutorial.
    const std::pair<const char*, Platform::Component*> panels[] = {
        {"game", menu->GamePanel()},
        {"settings", menu->SettingsPanel()},
        {"succeeded", menu->LevelSucceededPanel()},
        {"failed", menu->LevelFailedPanel()},
        {"tutorial", menu->TutorialPanel()}};
    for (const auto& [name, panel] : panels) {
      // Uses the state in the hierarchy, so a panel under a hidden parent counts as hidden too. A
      // panel the menu does not have is skipped.
      if (panel && panel->gameObject()->activeInHierarchy()) shown.emplace_back(name);
    }
    return shown;
  }
  using Names = std::vector<std::string>;
  // Reads the analytics file, one JSON object a line, and keeps the level events of the main
  // service in the order they were written. A file that cannot be opened gives an empty list, and
  // a malformed line throws from the parser.
  std::vector<nlohmann::ordered_json> MainLines() const {
    std::ifstream in(dir_ / Platform::AnalyticsSink::kFileName);
    std::vector<nlohmann::ordered_json> out;
    std::string line;
    while (std::getline(in, line)) {
      auto j = nlohmann::ordered_json::parse(line);
      if (j["service"] == "main" && j["event"].get<std::string>().starts_with("level_")) out.push_back(j);
    }
    return out;
  }
};

// Loading the scene already reports level 1 as started, so success and the next load bring the
// total to three lines. The reported number is the displayed one, which is 1 while the level index
// is 0.
TEST_F(GameUITest, EveryLoadedLevelIsReportedWithItsDisplayedNumber) {
  Run();
  LevelManager::Instance()->SuccessCurrentLevel();
  LevelManager::Instance()->LoadNextLevel();
  Frames(2);
  auto lines = MainLines();
  // Fatal, because the lines below index into the list.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "level_started");
  EXPECT_EQ(lines[0]["level"], 1);
  EXPECT_EQ(lines[1]["event"], "level_completed");
  EXPECT_EQ(lines[1]["level"], 1);
  EXPECT_EQ(lines[2]["event"], "level_started");
  EXPECT_EQ(lines[2]["level"], 2);
}

// Plays the names through the sound manager and reads the recording output instead of listening to
// a device. The haptics part works the same way, with the failed level expected as the newest
// record.
TEST_F(GameUITest, EverySoundTheGamePlaysIsInTheListAndLevelEndsBuzz) {
  Run();
  auto* sound = TovmarGame::Managers::SoundManager::Instance();
  for (const char* name : {"click", "cut", "down", "downCoin", "tapbutton", "payment"}) {
    SCOPED_TRACE(name);
    sound->PlaySound(name);
    // Checked first, since back() on an empty list is undefined.
    ASSERT_FALSE(Platform::AudioSystem::Current().recording()->played().empty());
    EXPECT_EQ(Platform::AudioSystem::Current().recording()->played().back().clip, name);
  }
  Frames(10);
  LevelManager::Instance()->FailCurrentLevel();
  ASSERT_FALSE(Platform::Haptics::Current().records().empty());
  EXPECT_EQ(Platform::Haptics::Current().records().back().type, Platform::HapticType::Failure);
}

TEST_F(GameUITest, ALoadedLevelShowsTheGameAndTutorialPanelsWithTheBarAtItsLowest) {
  Run();
  EXPECT_EQ(ShownPanels(), (Names{"game", "tutorial"}));
  auto* bar = TovmarGame::Managers::MenuManager::Instance()->GamePanel()->levelProgressBar.get();
  ASSERT_NE(bar, nullptr);
  // A fresh level shows 0.06 rather than 0, the bar's lowest position.
  EXPECT_FLOAT_EQ(bar->slider->value(), 0.06f);
  EXPECT_EQ(Platform::UI::TextOf(Element("level.text")), "LEVEL 1");
}

TEST_F(GameUITest, TheStoredDisplayedNumberIsWrittenOnTheGamePanel) {
  Run();
  Platform::Services::Preferences().SetInt("DisplayingLevel", 9);
  // Run drops the engine without saving, so the number has to be flushed here to reach the next
  // start.
  Platform::Services::Flush();
  Run();
  auto* panel = TovmarGame::Managers::MenuManager::Instance()->GamePanel();
  EXPECT_EQ(panel->levelIndexText->text, "LEVEL 9");
  EXPECT_EQ(panel->levelProgressBar->currentLevelIndexText->text, "9");
  // The bar's second label is the stored number plus one: 9 gives 10.
  EXPECT_EQ(panel->levelProgressBar->nextLevelIndexText->text, "10");
}

// The close takes effect when the close animation has played out, on real
// time, since the open settings pause the game.
TEST_F(GameUITest, SettingsPauseTheGameAndCloseOnlyWhenTheirAnimationEnds) {
  Run();
  Click("settings.open");
  EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
  // Opening the settings also hides the tutorial, while the game panel stays up behind them.
  EXPECT_EQ(ShownPanels(), (Names{"game", "settings"}));
  EXPECT_FALSE(Visible("settings.open"));
  Frames(30);
  Click("settings.close");
  // Three frames are 0.05 seconds, still inside the close animation, so the panel must be up and
  // the time scale 0. The 30 frames below bring it to 0.55 seconds, by which the close is done.
  Frames(3);
  EXPECT_EQ(ShownPanels(), (Names{"game", "settings"}));
  EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
  Frames(30);
  EXPECT_EQ(ShownPanels(), (Names{"game", "tutorial"}));
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Visible("settings.open"));
}

// The counterpart of the case above: once the level has had its first touch, the close returns to
// the game panel alone.
TEST_F(GameUITest, ClosingTheSettingsBringsTheTutorialBackOnlyBeforeTheFirstTouch) {
  Run();
  LevelManager::Instance()->CurrentLevel()->OnFirstTouch();
  EXPECT_EQ(ShownPanels(), (Names{"game"}));
  Click("settings.open");
  Frames(20);
  Click("settings.close");
  Frames(40);
  EXPECT_EQ(ShownPanels(), (Names{"game"}));
}

TEST_F(GameUITest, TheSwitchesFlipTheStoredSettingsAndShowTheirOffMark) {
  Run();
  Click("settings.open");
  Frames(20);
  auto* panel = TovmarGame::Managers::MenuManager::Instance()->SettingsPanel();
  // The off mark is the first child of the button's image, so this depends on the order of the
  // children.
  auto offMark = [](Platform::UI::Image* image) {
    return image->transform()->GetChild(0)->gameObject()->activeSelf();
  };
  EXPECT_FALSE(offMark(panel->soundButtonImage.get()));
  Click("settings.sound");
  EXPECT_TRUE(offMark(panel->soundButtonImage.get()));
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(Platform::Services::Preferences().GetInt("SoundsEnabled", -1), 0);
  // The switch has to save by itself, as the restart below does not flush.
  EXPECT_FALSE(Platform::Services::Preferences().hasUnsavedChanges());
  Click("settings.haptic");
  EXPECT_TRUE(offMark(panel->hapticButtonImage.get()));
  EXPECT_EQ(Platform::Services::Preferences().GetInt("HapticsEnabled", -1), 0);

  // The next run reads them back and the open panel shows them.
  Run();
  EXPECT_FALSE(TovmarGame::Managers::PersistManager::Instance()->SoundsEnabled());
  Click("settings.open");
  // The old pointer went with the first engine. No frame is played after the click, so the marks
  // have to be right as soon as the panel opens.
  panel = TovmarGame::Managers::MenuManager::Instance()->SettingsPanel();
  EXPECT_TRUE(offMark(panel->soundButtonImage.get()));
  EXPECT_TRUE(offMark(panel->hapticButtonImage.get()));
}

// Next moves both the index and the displayed number on by one, from 0 and 1 to 1 and 2. Retry
// loads the level again and leaves both as they were.
TEST_F(GameUITest, TheLevelEndPanelsLeadToTheNextLevelOrTheSameOneAgain) {
  Run();
  LevelManager* levels = LevelManager::Instance();
  levels->SuccessCurrentLevel();
  EXPECT_EQ(ShownPanels(), (Names{"succeeded"}));
  Click("level.next");
  Frames(2);
  EXPECT_EQ(levels->CurrentLevelIdx(), 1);
  EXPECT_EQ(levels->DisplayingLevelIdx(), 2);
  EXPECT_EQ(ShownPanels(), (Names{"game", "tutorial"}));
  EXPECT_EQ(Platform::UI::TextOf(Element("level.text")), "LEVEL 2");

  levels->FailCurrentLevel();
  EXPECT_EQ(ShownPanels(), (Names{"failed"}));
  Click("level.retry");
  Frames(2);
  EXPECT_EQ(levels->CurrentLevelIdx(), 1);
  EXPECT_EQ(levels->DisplayingLevelIdx(), 2);
  EXPECT_EQ(ShownPanels(), (Names{"game", "tutorial"}));
}

}  // namespace
