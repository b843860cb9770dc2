/*
 * Plays through the developer panel in the whole game scene, pressing buttons and reading texts by
 * their automation names as a user would. Start has to run first: it builds the scene, sets the
 * device mode and gives the login its test password. LogIn then leads from the open button past
 * the password to the pages. Opening the panel sets the time scale to 0, so the tests watch that
 * scale to tell a paused game from a running one, and they close the panel where game time has to
 * pass.
 */
#include "devpanel/editor_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/game_scene_fixture.h"
#include "devpanel/camera_settings.h"
#include "levels/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/virtual_camera.h"
#include "platform/services/device_info.h"
#include "platform/services/password_digest.h"
#include "platform/services/progress_stores.h"
#include "platform/ui/automation.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "services/menu_manager.h"

namespace {

using TovmarGame::Editor::EditorLogin;
using TovmarGame::Editor::EditorPanel;
using TovmarGame::Managers::LevelManager;

// The whole game scene, its login given a cheap digest of a known password
// so the tests do not depend on the shipped one.
class DeveloperPanelTest : public GameSceneFixture {
 protected:
  static constexpr std::string_view kPassword = "2468";

  // The order matters: the menu manager and the login exist only once Run has built the scene, so
  // the mode and the password are set after it. The time scale is a parameter so that a test can
  // open the panel over a game that does not run at 1.
  void Start(bool developer = true, float timeScale = 1.0f) {
    Run({.frames = 3, .timeScale = timeScale});
    Platform::DeviceInfo::Current().SetDeveloperMode(developer);
    // The game panel checks the device when it starts: ask it again for
    // the mode set after the build.
    auto* menu = TovmarGame::Managers::MenuManager::Instance();
    menu->GamePanel()->CheckSpecificDevice(menu->GamePanel()->developerDeviceIds);
    Login()->password = Platform::PasswordDigest::Make(kPassword, 1000);
  }
  static EditorPanel* Panel() {
    return dynamic_cast<EditorPanel*>(TovmarGame::Managers::MenuManager::Instance()->EditorPanel());
  }
  static EditorLogin* Login() { return Panel()->loginPage.get(); }
  static Platform::UI::RectTransform* Element(std::string_view name) {
    Platform::UI::RectTransform* element = Platform::UI::FindByAutomationName(name);
    EXPECT_NE(element, nullptr) << name;
    return element;
  }
  static bool Visible(std::string_view name) { return Platform::UI::IsVisible(Element(name)); }
  void Click(std::string_view name) {
    // ASSERT_TRUE returns from Click alone, not from the calling test, and it needs a function
    // returning void. A hidden button is thus reported by name and not pressed.
    ASSERT_TRUE(Visible(name)) << name;
    Element(name)->GetComponent<Platform::UI::Button>()->Press();
    Frames(1);
  }
  static std::string TextOf(std::string_view name) { return Platform::UI::TextOf(Element(name)); }
  void Type(std::string_view digits) {
    // Each digit is its own key button: "2468" presses dev.key.2, dev.key.4, dev.key.6 and
    // dev.key.8. An empty string presses nothing.
    for (char d : digits) Click(std::string("dev.key.") + d);
  }
  void LogIn() {
    Click("dev.open");
    Type(kPassword);
    Click("dev.ok");
  }
  static Platform::VirtualCamera* Camera(const char* name) {
    Platform::GameObject* go = Platform::Engine::Current().activeScene()->FindByName(name, true);
    // Null when the active scene has no object of that name; the tests below read the result
    // without checking it.
    return go ? go->GetComponent<Platform::VirtualCamera>() : nullptr;
  }
};

TEST_F(DeveloperPanelTest, APlayerDeviceNeverShowsThePanel) {
  Start(false);
  EXPECT_FALSE(Visible("dev.open"));
  EXPECT_FALSE(Visible("dev.mark"));
  // Even asked directly, the panel stays closed.
  TovmarGame::Managers::MenuManager::Instance()->GamePanelEditorButtonTapped(nullptr);
  Frames(1);
  EXPECT_FALSE(Panel()->gameObject()->activeSelf());
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
}

TEST_F(DeveloperPanelTest, TypingShowsOneStarPerDigitAndRemoveTakesTheLast) {
  Start();
  Click("dev.open");
  EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
  Click("dev.remove");  // nothing typed: nothing happens
  EXPECT_EQ(TextOf("dev.entry"), "");
  Type("123");
  Click("dev.remove");
  EXPECT_EQ(TextOf("dev.entry"), "**");
  // Three digits less one leaves two. The stars are only what is shown, so the digits held by the
  // login are counted separately.
  EXPECT_EQ(Login()->typedDigits(), 2u);
}

TEST_F(DeveloperPanelTest, AWrongPasswordClearsTheEntryAndKeepsHomeHidden) {
  Start();
  Click("dev.open");
  // The entries are empty, one digit short, one digit too long, and of the right length with other
  // digits. As a refusal clears the entry, no case builds on the digits of the one before.
  for (std::string_view wrong : {"", "246", "24680", "1357"}) {
    SCOPED_TRACE(std::string(wrong));
    Type(wrong);
    Click("dev.ok");
    EXPECT_EQ(TextOf("dev.entry"), "");
    EXPECT_EQ(Login()->typedDigits(), 0u);
    EXPECT_FALSE(Visible("dev.page.game"));
    EXPECT_TRUE(Visible("dev.ok"));
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
  }
}

TEST_F(DeveloperPanelTest, TheRightPasswordOpensHomePausedAndClosingRestoresTheScaleFoundBefore) {
  // 0.5 and not 1, so that a close which simply set the scale to 1 would fail the check below.
  Start(true, 0.5f);
  LogIn();
  EXPECT_TRUE(Visible("dev.page.game"));
  EXPECT_FALSE(Visible("dev.ok"));
  EXPECT_TRUE(Visible("dev.level.load"));  // the first view
  EXPECT_FALSE(Visible("dev.camera.save"));
  EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
  Click("dev.page.camera");
  EXPECT_TRUE(Visible("dev.camera.save"));
  EXPECT_FALSE(Visible("dev.level.load"));
  Click("dev.close");
  EXPECT_FALSE(Panel()->gameObject()->activeSelf());
  EXPECT_EQ(Platform::Time::timeScale(), 0.5f);
  // Every opening asks for the password again.
  Click("dev.open");
  EXPECT_TRUE(Visible("dev.ok"));
  EXPECT_FALSE(Visible("dev.page.game"));
  EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
}

TEST_F(DeveloperPanelTest, ALevelLoadedFromThePanelStartsAsTheLevelManagerSays) {
  Start();
  auto* levels = LevelManager::Instance();
  // Kept only to compare addresses; it is not read after the load, which puts another level in its
  // place.
  const TovmarGame::Managers::Level* before = levels->CurrentLevel();
  const int shown = levels->DisplayingLevelIdx();
  LogIn();
  EXPECT_EQ(TextOf("dev.level"), "Level #1 (Level1)");
  Click("dev.level.load");
  Frames(2);
  const TovmarGame::Managers::Level* after = levels->CurrentLevel();
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->state, TovmarGame::Managers::Level::State::Loaded);  // waits for the first touch
  // The entry shown as #1 is index 0: the list counts from one, the level manager from zero.
  EXPECT_EQ(levels->CurrentLevelIdx(), 0);
  EXPECT_EQ(levels->DisplayingLevelIdx(), shown);
  // The default of -1 tells a missing entry from a stored index of 0.
  EXPECT_EQ(Platform::Services::Preferences().GetInt("CurrentLevelIndex", -1), 0);
  // The load hid every panel, the developer panel too, and the game runs.
  EXPECT_FALSE(Panel()->gameObject()->activeSelf());
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
}

TEST_F(DeveloperPanelTest, CameraOffsetsMoveOnlyWhileTheGameRunsAndSurviveARestart) {
  Start();
  LogIn();
  Click("dev.page.camera");
  Click("dev.camera.CuttingCamera3");
  EXPECT_EQ(TextOf("dev.camera.name"), "CuttingCamera3");
  // Three steps of 0.1 make 0.3 on x, and the single step down below makes -0.1 on z.
  for (int i = 0; i < 3; ++i) Click("dev.offset.x.plus");
  Click("dev.offset.z.minus");
  EXPECT_EQ(TextOf("dev.offset.x"), "0.3");
  Click("dev.camera.save");
  Frames(10);
  EXPECT_EQ(Camera("CuttingCamera3")->followOffset, Platform::Vector3(0, 0, 0));  // paused
  Click("dev.close");
  // The camera moves toward the saved offset over many frames, hence 120 of them and the wider
  // tolerance of 1e-3.
  Frames(120);
  const Platform::Vector3 live = Camera("CuttingCamera3")->followOffset;
  EXPECT_NEAR(live.x, 0.3f, 1e-3f);
  EXPECT_NEAR(live.z, -0.1f, 1e-3f);

  // Builds the scene anew. Three frames are enough here, at a tolerance of 1e-5, because the
  // stored offset is in place from the start and not approached step by step.
  Run({.frames = 3});
  const Platform::Vector3 restored = Camera("CuttingCamera3")->followOffset;
  EXPECT_NEAR(restored.x, 0.3f, 1e-5f);
  EXPECT_NEAR(restored.z, -0.1f, 1e-5f);
  // A camera that was not chosen keeps its zero offset, so the saved values belong to one camera
  // and not to all.
  EXPECT_EQ(Camera("ShopCamera")->followOffset, Platform::Vector3(0, 0, 0));
}

TEST_F(DeveloperPanelTest, TheDevicePageShowsTheFactsAndAFrameRate) {
  Start();
  LogIn();
  Click("dev.page.device");
  EXPECT_EQ(TextOf("dev.device.type"), "Desktop");
  EXPECT_EQ(TextOf("dev.device.scene"), "Game");
  EXPECT_EQ(TextOf("dev.device.gpu"), "0");
  // stoi throws on text that does not begin with a number, so this line also requires the page to
  // show a rate already.
  const int before = std::stoi(TextOf("dev.device.fps"));
  Frames(30);  // paused: frames count, game time stands still
  EXPECT_GT(std::stoi(TextOf("dev.device.fps")), before);
}

TEST_F(DeveloperPanelTest, TheLogPageShowsTheLatestLines) {
  Start();
  LogIn();
  Click("dev.page.log");
  // Written while the page is open and the game paused: one frame must be enough for the new line
  // to appear.
  Platform::Log::Info("a line for the console");
  Frames(1);
  EXPECT_NE(TextOf("dev.log").find("a line for the console"), std::string::npos);
}

}  // namespace
