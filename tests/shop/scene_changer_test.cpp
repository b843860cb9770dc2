/*
 * Switches between the line on top and the shop below, and checks which objects are shown and
 * when. A switch changes the immediate objects inside the call, while the delayed ones follow a
 * later notification: the next frame on the way down, two seconds on the way up. The fixture ticks
 * the engine by hand, so each test can stop just before or just after such a moment. The last two
 * tests use a bare engine to cover missing subscribers and a missing switcher.
 */
#include "shop/scene_changer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "shop/change_scene_object.h"

namespace Game::Scripts::Play {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A switcher, and one object of each area shown at once and one after the
// delayed notifications; counts every notification.
class SceneChangerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Platform::Engine>();
    Platform::Scene& scene = *engine_->activeScene();
    scene.BeginBuild();
    changer_ = scene.CreateGameObject("SceneChanger")->AddComponent<SceneChanger>();
    topItem_ = scene.CreateGameObject("TopItem");
    shopItem_ = scene.CreateGameObject("ShopItem");
    delayedTopItem_ = scene.CreateGameObject("DelayedTopItem");
    delayedShopItem_ = scene.CreateGameObject("DelayedShopItem");
    AddSwitch<ChangeSceneObject>(scene, true, topItem_);
    AddSwitch<ChangeSceneObject>(scene, false, shopItem_);
    AddSwitch<ChangeSceneDelayedObject>(scene, true, delayedTopItem_);
    AddSwitch<ChangeSceneDelayedObject>(scene, false, delayedShopItem_);
    scene.EndBuild();
    SceneChanger::OnDelayedTopScene.Subscribe([this] { ++delayedTop_; }, this);
    SceneChanger::OnDelayedBottomScene.Subscribe([this] { ++delayedBottom_; }, this);
    Run(kFrame);
  }
  void TearDown() override {
    // The notifications are static and outlive the fixture, so handlers left subscribed would
    // count into a destroyed object during a later test.
    SceneChanger::OnDelayedTopScene.UnsubscribeAll(this);
    SceneChanger::OnDelayedBottomScene.UnsubscribeAll(this);
    engine_.reset();
  }

  template <class T>
  void AddSwitch(Platform::Scene& scene, bool isTop, Platform::GameObject* item) {
    // The switch sits on an object of its own, so hiding the item does not deactivate the switch
    // that must show it again.
    auto* s = scene.CreateGameObject("Switch")->AddComponent<T>();
    s->IsTop = isTop;
    s->ChangeActiveItems.emplace_back(item);
  }
  void Run(float seconds) {
    // The small margin absorbs the rounding error of the summed frame times, which could otherwise
    // add a frame. Run(kFrame) therefore ticks exactly once.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine_->Tick(kFrame);
  }

  std::unique_ptr<Platform::Engine> engine_;
  SceneChanger* changer_ = nullptr;
  Platform::GameObject* topItem_ = nullptr;
  Platform::GameObject* shopItem_ = nullptr;
  Platform::GameObject* delayedTopItem_ = nullptr;
  Platform::GameObject* delayedShopItem_ = nullptr;
  int delayedTop_ = 0;
  int delayedBottom_ = 0;
};

TEST_F(SceneChangerTest, StartsOnTopWithTheShopsObjectsHidden) {
  EXPECT_TRUE(changer_->isTop);
  EXPECT_TRUE(SceneChanger::IsTopShown());
  EXPECT_TRUE(topItem_->activeSelf());
  EXPECT_TRUE(delayedTopItem_->activeSelf());
  EXPECT_FALSE(shopItem_->activeSelf());
  EXPECT_FALSE(delayedShopItem_->activeSelf());
}

TEST_F(SceneChangerTest, GoingDownSwapsAtOnceAndTheDelayedObjectsOnTheNextPass) {
  changer_->OnGetBottom();
  EXPECT_FALSE(changer_->isTop);
  EXPECT_FALSE(SceneChanger::IsTopShown());
  EXPECT_FALSE(topItem_->activeSelf());
  EXPECT_TRUE(shopItem_->activeSelf());
  // Never inside the call that switched.
  EXPECT_EQ(delayedBottom_, 0);
  EXPECT_TRUE(delayedTopItem_->activeSelf());
  Run(kFrame);
  EXPECT_EQ(delayedBottom_, 1);
  EXPECT_FALSE(delayedTopItem_->activeSelf());
  EXPECT_TRUE(delayedShopItem_->activeSelf());
}

TEST_F(SceneChangerTest, BackUpTheLinesDelayedObjectsReturnTwoSecondsAfterTheLastSwitch) {
  changer_->OnGetBottom();
  Run(0.5f);
  changer_->OnGetTop();
  EXPECT_TRUE(topItem_->activeSelf());
  EXPECT_FALSE(shopItem_->activeSelf());
  // The two seconds count from OnGetTop. Counted from the way down half a second earlier, the
  // notification would already have come 1.5 seconds into this wait. Together, 1.9 and 0.2 seconds
  // straddle the limit.
  Run(1.9f);
  EXPECT_EQ(delayedTop_, 0);
  EXPECT_FALSE(delayedTopItem_->activeSelf());
  Run(0.2f);
  EXPECT_EQ(delayedTop_, 1);
  EXPECT_TRUE(delayedTopItem_->activeSelf());
  EXPECT_FALSE(delayedShopItem_->activeSelf());
}

TEST_F(SceneChangerTest, GoingDownWithinTwoSecondsCancelsThePendingReturn) {
  changer_->OnGetBottom();
  Run(kFrame);
  changer_->OnGetTop();
  Run(1.0f);
  changer_->OnGetBottom();
  // This ends four seconds after OnGetTop, well past the time at which its notification would have
  // been raised.
  Run(3.0f);
  EXPECT_EQ(delayedTop_, 0);
  EXPECT_FALSE(delayedTopItem_->activeSelf());
  EXPECT_TRUE(delayedShopItem_->activeSelf());
}

TEST_F(SceneChangerTest, NothingIsGuardedTwoSwitchesUpRaiseTwoDelayedNotifications) {
  changer_->OnGetTop();
  Run(0.5f);
  changer_->OnGetTop();
  // The calls are now 3.0 and 2.5 seconds old, so both delays have run out. A second switch up
  // neither cancels nor restarts the first.
  Run(2.5f);
  EXPECT_EQ(delayedTop_, 2);
  EXPECT_TRUE(changer_->isTop);
}

TEST(SceneChangerNotifications, RaisingWithNoSubscriberDoesNothing) {
  Platform::Engine engine;
  auto* changer = engine.activeScene()->CreateGameObject("SceneChanger")->AddComponent<SceneChanger>();
  changer->OnGetBottom();
  changer->OnGetTop();
  engine.Tick(kFrame);
  EXPECT_TRUE(changer->isTop);
}

TEST(SceneChangerNotifications, WithoutASwitcherTheLineCountsAsShown) {
  Platform::Engine engine;
  // The query is static and answers true when the scene has no switcher, so callers need not check
  // for one.
  EXPECT_TRUE(SceneChanger::IsTopShown());
}

}  // namespace
}  // namespace Game::Scripts::Play
