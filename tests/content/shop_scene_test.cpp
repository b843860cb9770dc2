/*
 * Checks the move between the cutting line and the shop, and what the shop does with coins,
 * customers and offers. The scene changer swaps the interface at once and blends the camera over
 * about a second, so cases play time before they rely on positions on the screen. Coins reach the
 * stacks from the collector after a delay, and a tap reaches a customer through the input module.
 * The offer countdowns depend on which of the two places the player is in.
 */
#include "content/shop_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "../shop/shop_fixture.h"
#include "content/game_scene.h"
#include "content/scene_switch.h"
#include "cutting/coin_down_taker.h"
#include "cutting/diamond_controller.h"
#include "levels/level_manager.h"
#include "offers/pop_up_panel.h"
#include "platform/backends/headless/world_targets.h"
#include "platform/input/input_module.h"
#include "platform/render/camera.h"
#include "platform/render/camera_brain.h"
#include "platform/ui/automation.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "services/sound_manager.h"
#include "shop/currency_type.h"

namespace {

using Game::Scripts::Play::SceneChanger;
using Platform::UI::FindByAutomationName;
using Platform::UI::IsVisible;

// Adds short readings of the camera, the views and the interface to the shop fixture. The views
// are looked up by object name and must exist, as the result is used unchecked.
class ShopSceneTest : public ShopFixture {
 protected:
  SceneChanger* Changer() { return engine_->FindFirst<SceneChanger>(); }
  Platform::Vector3 CameraAt() { return Platform::Camera::main()->transform()->position(); }
  Platform::Vector3 ViewOf(const char* name) { return engine_->FindByName(name)->transform()->position(); }
  // The canvas has to be found even while it is hidden, since the case in the shop expects false
  // here and not a missing object.
  bool LineButtonsShown() { return engine_->activeScene()->FindByName("MergeCanvas", true)->activeInHierarchy(); }
  // A missing element counts as not shown.
  bool Shown(const char* automationName) {
    const auto* rect = FindByAutomationName(automationName);
    return rect && IsVisible(rect);
  }
};

TEST_F(ShopSceneTest, GoingDownBlendsTheCameraToTheShopAndSwapsTheInterface) {
  RunShop();
  EXPECT_EQ(CameraAt(), ViewOf("CuttingCamera3"));
  EXPECT_TRUE(Shown(Content::kToShopName));
  EXPECT_FALSE(Shown(Content::kToTopName));
  EXPECT_FALSE(Shown("shop.stack.OneCent"));
  EXPECT_TRUE(LineButtonsShown());

  // No frame is played between this call and the checks below, so the interface and the sound
  // manager must switch at once, before the camera arrives.
  Changer()->OnGetBottom();
  EXPECT_FALSE(Shown(Content::kToShopName));
  EXPECT_TRUE(Shown(Content::kToTopName));
  EXPECT_FALSE(LineButtonsShown());
  EXPECT_FALSE(Shown("level.text"));
  EXPECT_TRUE(Shown("shop.stack.FiveMillionDollars"));
  EXPECT_TRUE(Shown(Content::kMoneyLabel));
  EXPECT_FALSE(TovmarGame::Managers::SoundManager::Instance()->isTopScene());
  // At 0.5 seconds the blend is still running; 0.6 more make 1.1, and by then the camera must
  // stand exactly on the shop's view.
  Seconds(0.5f);
  EXPECT_TRUE(Platform::Camera::main()->GetComponent<Platform::CameraBrain>()->IsBlending());
  Seconds(0.6f);
  EXPECT_EQ(CameraAt(), ViewOf("ShopCamera"));

  Changer()->OnGetTop();
  EXPECT_TRUE(TovmarGame::Managers::SoundManager::Instance()->isTopScene());
  EXPECT_TRUE(LineButtonsShown());
  Seconds(1.1f);
  EXPECT_EQ(CameraAt(), ViewOf("CuttingCamera3"));
}

// Every stack can be pressed where it shows: nothing covers its press area.
TEST_F(ShopSceneTest, EveryStackIsInSightAndUncoveredInTheShop) {
  RunShop();
  Changer()->OnGetBottom();
  // Longer than the 1.1 seconds the blend is given above, so the press areas are measured with the
  // camera at rest.
  Seconds(1.2f);
  for (int k = 0; k < Game::Scripts::Play::kCurrencyTypeCount; ++k) {
    const std::string name = "shop.stack." + Game::Scripts::Play::CurrencyTypeName(static_cast<CurrencyType>(k));
    auto* area = FindByAutomationName(name);
    ASSERT_NE(area, nullptr) << name;
    const Platform::Vector2 centre = area->screenRect().center();
    Platform::GameObject* hit = Platform::UI::EventSystem::current().RaycastAt(centre);
    ASSERT_NE(hit, nullptr) << name;
    // The ray may hit a child of the press area, so belonging to the area is what counts.
    EXPECT_TRUE(hit->transform()->IsChildOf(area->transform())) << name << " is covered by " << hit->name();
  }
}

// The collector hands a cut rope's counts to the stacks two seconds after
// the cut, then starts counting afresh.
TEST_F(ShopSceneTest, TheRopesFallenCoinsReachTheStacksTwoSecondsLater) {
  RunShop();
  auto* taker = engine_->FindFirst<Game::Scripts::Play::CoinDownTaker>();
  taker->DownedCoinIndexDictionary[0] = 3;
  taker->DownedCoinIndexDictionary[4] = 2;
  taker->SendObjects();
  // 1.9 seconds is just short of the hand-over and 2.1 just past it, which pins the delay to two
  // seconds.
  Seconds(1.9f);
  EXPECT_EQ(Button(CurrencyType::OneCent)->CurrentCoinCount(), 5);
  Seconds(0.2f);
  // The three coins sent for index 0 are added to the five already there.
  EXPECT_EQ(Button(CurrencyType::OneCent)->CurrentCoinCount(), 8);
  EXPECT_EQ(Button(CurrencyType::FiveDollar)->CurrentCoinCount(), 2);
  // Eight cents and two five-dollar coins make $10.08; the remaining dollar did not come from this
  // rope.
  EXPECT_EQ(Counter()->totalRevenueTextMesh->text, "$11.08");
  // The collector's own count is cleared slightly after the hand-over, so it is read 2.4 seconds
  // after sending.
  Seconds(0.3f);
  EXPECT_EQ(taker->DownedCoinIndexDictionary[0], 0);
}

// A touch on a customer reaches it through the input manager's ray.
TEST_F(ShopSceneTest, ATapOnACustomerServesIt) {
  RunShop();
  Changer()->OnGetBottom();
  Seconds(1.8f);
  Counter()->IncreaseCurrency(1);
  const float money = Game::Scripts::Play::DiamondController::Instance()->DiamondAmount();
  Platform::Vector2 screen;
  std::string reason;
  // Turns the customer's place in the world into a screen point for the touch. On failure the
  // reason is printed with the assertion.
  ASSERT_TRUE(Platform::Headless::WorldTargets::ScreenPosition("customer.0", screen, reason)) << reason;
  auto& input = engine_->Module<Platform::InputModule>();
  input.PushTouchDown(0, screen);
  // Down and up get a frame of their own, so the input is seen as a press and then a release.
  Frames(1);
  input.PushTouchUp(0);
  Frames(1);
  EXPECT_EQ(Game::Scripts::Play::DiamondController::Instance()->DiamondAmount(), money + 30);
  EXPECT_TRUE(QueuedCustomer(0)->IsPaid());
  // An index without a customer to point at and a suffix that is no number are both refused.
  EXPECT_FALSE(Platform::Headless::WorldTargets::ScreenPosition("customer.9", screen, reason));
  EXPECT_FALSE(Platform::Headless::WorldTargets::ScreenPosition("customer.x", screen, reason));
}

// No offer comes up while the player is in the shop: the offer countdowns
// stand still there and run on from where they stood back on the line.
TEST_F(ShopSceneTest, TheOfferCountdownsStandStillInTheShop) {
  RunShop();
  TovmarGame::Managers::LevelManager::Instance()->CurrentLevel()->OnFirstTouch();
  auto* popUps = Game::Scripts::Play::PopUpPanel::Current();
  ASSERT_NE(popUps, nullptr);
  Seconds(10);  // the countdowns start 4 s after the level; the first offer is due at 74 s
  Changer()->OnGetBottom();
  // 90 seconds is more than the 64 the first offer still needs, so a countdown that ran on in the
  // shop would have brought it up.
  Seconds(90);
  EXPECT_FALSE(popUps->ActivePopUp().has_value());
  Changer()->OnGetTop();
  // Of the 70 seconds the countdown lasts, 6 passed before the shop. 60 more make 66, still too
  // early; the 8 below make 74, past the due time.
  Seconds(60);
  EXPECT_FALSE(popUps->ActivePopUp().has_value());
  Seconds(8);  // 64 s on the line after the return
  EXPECT_EQ(popUps->ActivePopUp(), TovmarGame::Managers::MonetizationType::AutoTap);
}

}  // namespace
