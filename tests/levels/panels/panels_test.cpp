/*
 * Checks the in-level panels one at a time on small objects built by hand. A test puts a component
 * on an object, fills in the references it uses, and then calls its methods directly or runs a few
 * frames. Methods such as the progress and index setters act at once, while the links between
 * panels, the first state of the pictures and the fading need frames to pass. A default frame is
 * 0.1 s long, so ten of them make a second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "levels/panels/coin_image_controller.h"
#include "levels/panels/fader.h"
#include "levels/panels/game_panel.h"
#include "levels/panels/level_progress_bar.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/services/device_info.h"
#include "platform/ui/text_mesh.h"

namespace {

using namespace TovmarGame::UI;

class PanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Platform::Engine>();
    scene_ = engine_->CreateScene("Game");
    engine_->SetActiveScene(scene_);
  }
  void TearDown() override { engine_.reset(); }
  Platform::GameObject* Make(const char* name, Platform::GameObject* parent = nullptr) {
    return scene_->CreateGameObject(name, parent ? parent->transform() : nullptr);
  }
  void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) engine_->Tick(dt);
  }

  std::unique_ptr<Platform::Engine> engine_;
  Platform::Scene* scene_ = nullptr;
};

TEST_F(PanelsTest, TheProgressBarNeverLooksEmptyOrFull) {
  Platform::GameObject* go = Make("Bar");
  auto* bar = go->AddComponent<LevelProgressBar>();
  bar->slider = Make("Slider", go)->AddComponent<Platform::UI::Slider>();
  // The value is held between 0.06 and 0.94: 0.5 passes through unchanged, while 0.05 and -3 both
  // show 0.06, and 1 and 7 both show 0.94.
  const struct {
    float progress, shown;
  } cases[] = {{0, 0.06f}, {0.05f, 0.06f}, {0.5f, 0.5f}, {1, 0.94f}, {-3, 0.06f}, {7, 0.94f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    bar->UpdateProgressBar(c.progress);
    EXPECT_FLOAT_EQ(bar->slider->value(), c.shown);
  }
}

TEST_F(PanelsTest, TheBarShowsThisLevelAndTheNext) {
  Platform::GameObject* go = Make("Bar");
  auto* bar = go->AddComponent<LevelProgressBar>();
  bar->currentLevelIndexText = Make("Current", go)->AddComponent<Platform::UI::Text>();
  bar->nextLevelIndexText = Make("Next", go)->AddComponent<Platform::UI::Text>();
  bar->UpdateLevelIndex(9);
  EXPECT_EQ(bar->currentLevelIndexText->text, "9");
  EXPECT_EQ(bar->nextLevelIndexText->text, "10");
  // The largest int: adding 1 in int arithmetic would overflow, so the next number has to be
  // formed in a wider type.
  bar->UpdateLevelIndex(2147483647);
  EXPECT_EQ(bar->nextLevelIndexText->text, "2147483648");
}

TEST_F(PanelsTest, TheDeveloperMarkShowsOnlyOnListedDevices) {
  Platform::GameObject* go = Make("GamePanel");
  auto* panel = go->AddComponent<GamePanel>();
  Platform::GameObject* mark = Make("DeviceTest", go);
  panel->deviceTest = mark;
  panel->developerDeviceIds = {"5c1e9a73b0d2-4f86ae1d9c37"};
  Frames(1);
  EXPECT_FALSE(mark->activeSelf());
  const std::string& mine = Platform::DeviceInfo::Current().deviceUniqueIdentifier();
  // This machine comes second in the list, so a check that stopped at the first entry would miss
  // it.
  panel->CheckSpecificDevice({"5c1e9a73b0d2-4f86ae1d9c37", mine});
  EXPECT_TRUE(mark->activeSelf());
  // An empty list hides the mark again: a check sets it both ways and keeps nothing from the last
  // one.
  panel->CheckSpecificDevice({});
  EXPECT_FALSE(mark->activeSelf());
}

// Developer mode (`--dev`) makes any machine a developer device: the mark
// and the developer panel's button show, listed or not.
TEST_F(PanelsTest, DeveloperModeShowsTheMarkAndTheEditorButton) {
  Platform::GameObject* go = Make("GamePanel");
  auto* panel = go->AddComponent<GamePanel>();
  panel->deviceTest = Make("DeviceTest", go);
  panel->editorButton = Make("EditorButton", go);
  Frames(1);
  EXPECT_FALSE(panel->editorButton->activeSelf());
  Platform::DeviceInfo::Current().SetDeveloperMode(true);
  panel->CheckSpecificDevice({});
  EXPECT_TRUE(panel->deviceTest->activeSelf());
  EXPECT_TRUE(panel->editorButton->activeSelf());
  // The mode lives in DeviceInfo rather than in the panel, so it is turned off again before the
  // test ends, and the check is repeated for the panel to take it in.
  Platform::DeviceInfo::Current().SetDeveloperMode(false);
  panel->CheckSpecificDevice({});
  EXPECT_FALSE(panel->editorButton->activeSelf());
}

TEST_F(PanelsTest, CollectedItemsAreCounted) {
  auto* panel = Make("GamePanel")->AddComponent<GamePanel>();
  panel->collectibleBarText = Make("Bar", panel->gameObject())->AddComponent<Platform::UI::Text>();
  panel->OnCoinCollect();
  panel->OnCoinCollect();
  // No frame has run: the count and its text are both updated inside the call.
  EXPECT_EQ(panel->coinIndex, 2);
  EXPECT_EQ(panel->collectibleBarText->text, "2");
}

TEST_F(PanelsTest, APanelFindsItsParentAndChildPanelsInOrder) {
  Platform::GameObject* root = Make("Root");
  auto* top = root->AddComponent<Panel>();
  auto* first = Make("First", root)->AddComponent<Panel>();
  // Carries no Panel, so it must not appear among the children.
  Make("Plain", root);
  // A GamePanel is found as a Panel too, so the search has to accept derived types.
  auto* second = Make("Second", root)->AddComponent<GamePanel>();
  Frames(1);
  ASSERT_EQ(top->children.size(), 2u);
  EXPECT_EQ(top->children[0].get(), first);
  EXPECT_EQ(top->children[1].get(), second);
  EXPECT_EQ(second->parent.get(), top);
  EXPECT_EQ(top->parent.get(), nullptr);
  second->Hide();
  EXPECT_FALSE(second->gameObject()->activeSelf());
  second->Display();
  EXPECT_TRUE(second->gameObject()->activeSelf());
}

TEST_F(PanelsTest, TheCoinPictureShowsOneLevelAndStartsOnTheLoadingPicture) {
  Platform::GameObject* go = Make("CoinImage");
  auto* coins = go->AddComponent<CoinImageController>();
  for (const char* name : {"Coin0", "Coin1", "Coin2"}) coins->coins.emplace_back(Make(name, go));
  coins->adLoadingImage = Make("Loading", go);
  coins->adLoadedImage = Make("Loaded", go);
  Frames(1);
  EXPECT_TRUE(coins->adLoadingImage->activeSelf());
  EXPECT_FALSE(coins->adLoadedImage->activeSelf());
  // Indexes start at zero, so 1 shows Coin1 and hides the other two.
  coins->SetIndex(1);
  EXPECT_EQ((std::vector<bool>{coins->coins[0]->activeSelf(), coins->coins[1]->activeSelf(),
                               coins->coins[2]->activeSelf()}),
            (std::vector<bool>{false, true, false}));
  coins->SetIndex(3);  // no picture for that level: none shows, nothing breaks
  EXPECT_FALSE(coins->coins[1]->activeSelf());
}

TEST_F(PanelsTest, TheFaderFadesItsMeshesButNotItsLabelsWhileTheFollowerCameraPasses) {
  Platform::GameObject* wall = Make("Wall");
  auto* fader = wall->AddComponent<Fader>();
  auto* brick = Make("Brick", wall)->AddComponent<Platform::MeshRenderer>();
  // The sign has a mesh of its own, but the text mesh on its child makes it a label, so the fader
  // leaves it out and counts just the brick.
  Platform::GameObject* sign = Make("Sign", wall);
  auto* signMesh = sign->AddComponent<Platform::MeshRenderer>();
  Make("Label", sign)->AddComponent<Platform::UI::TextMesh>();
  Frames(1);
  EXPECT_EQ(fader->rendererCount(), 1u);

  Platform::GameObject* other = Make("Player");
  auto* otherCollider = other->AddComponent<Platform::BoxCollider>();
  // This collider's object lacks the FollowerCam tag, so a full second inside changes nothing.
  fader->OnTriggerEnter(otherCollider);
  Frames(10);
  EXPECT_FLOAT_EQ(brick->material.alpha(), 1.0f);

  Platform::GameObject* cam = Make("Cam");
  cam->SetTag("FollowerCam");
  auto* camCollider = cam->AddComponent<Platform::BoxCollider>();
  fader->OnTriggerEnter(camCollider);
  Frames(8);  // 0.8 s
  // The fade stops at 0.1 rather than at fully transparent; leaving brings it back to 1 within the
  // same 0.8 s.
  EXPECT_FLOAT_EQ(brick->material.alpha(), 0.1f);
  EXPECT_FLOAT_EQ(signMesh->material.alpha(), 1.0f);
  fader->OnTriggerExit(camCollider);
  Frames(8);
  EXPECT_FLOAT_EQ(brick->material.alpha(), 1.0f);
}

}  // namespace
