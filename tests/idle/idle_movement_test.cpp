/*
 * Drives the idle game's movement and pick-up components through a running engine at 60 frames a
 * second and reads the results from transforms and counters. The fixture leaves a scene build
 * open, so a test creates its objects first, then calls EndBuild, and after that advances time
 * with Tick or Run. The first tick lets components find what they need, such as the joystick by
 * name or a collectible's asset by type. Joystick input is fed in by calling its pointer handlers
 * directly.
 */
#include <gtest/gtest.h>

#include "idle/collectibles/collectible.h"
#include "idle/collectibles/collectible_manager.h"
#include "idle/movement/third_person_movement.h"
#include "idle/movement/top_view_follower.h"
#include "idle/obstacles/obstacle.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/joystick.h"
#include "services/input_manager.h"

namespace IdleTests {
namespace {

using namespace TovmarGame::IdleSystem;
using Platform::GameObject;
using Platform::Vector3;

class IdleWorldTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  void SetUp() override {
    scene_ = engine_.CreateScene("World");
    engine_.SetActiveScene(scene_);
    scene_->BeginBuild();
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, since the float division may land just under
    // it and the cast would drop a frame: 0.1 s gives 6 frames, 1 s gives 60.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) engine_.Tick(kFrame);
  }
  Platform::Engine engine_;
  Platform::Scene* scene_ = nullptr;
};

TEST_F(IdleWorldTest, AJoystickPushedHalfwayWalksAtFullSpeed) {
  GameObject* ground = scene_->CreateGameObject("Ground");
  // The box is 0.2 high and centred at -0.1, so its top face lies at y = 0.
  ground->AddComponent<Platform::BoxCollider>()->SetSize({100, 0.2f, 100});
  ground->transform()->SetPosition({0, -0.1f, 0});
  auto* stick = scene_->CreateGameObject("Stick")->AddComponent<Platform::UI::Joystick>();
  stick->joystickName = "Movement";
  stick->handleRange = 100;
  stick->keyboard = false;
  scene_->CreateGameObject("InputManager")->AddComponent<TovmarGame::Managers::InputManager>();
  GameObject* character = scene_->CreateGameObject("Character");
  character->transform()->SetPosition({0, 1, 0});
  auto* walk = character->AddComponent<ThirdPersonMovement>();
  scene_->EndBuild();
  engine_.Tick(kFrame);
  ASSERT_EQ(TovmarGame::Managers::InputManager::Instance()->joystick.get(), stick) << "looked up by name";

  Platform::UI::PointerEventData press;
  press.position = {300, 300};
  stick->OnPointerDown(press);
  Platform::UI::PointerEventData drag = press;
  drag.position = {350, 300};  // half of the handle range, to the right
  stick->OnDrag(drag);
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);

  Run(1);
  // Half a push still covers a full second of forwardSpeed; a speed scaled by the 0.5 reading
  // would end at half this distance.
  EXPECT_NEAR(character->transform()->position().x, walk->forwardSpeed, 0.1f);
  EXPECT_NEAR(character->transform()->position().z, 0, 1e-4);
  EXPECT_NEAR(character->transform()->eulerAngles().y, 90, 0.5f) << "turned towards the push";

  // A push further than the range reads as a full push, never more.
  drag.position = {900, 300};
  stick->OnDrag(drag);
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
  stick->OnPointerUp(drag);
  EXPECT_EQ(stick->Horizontal(), 0);

  // Off the ground nothing walks.
  character->transform()->SetPosition({0, 5, 0});
  // The drag still points at x = 900, a full push, so x staying at 0 comes from the height and not
  // from a weak input.
  stick->OnPointerDown(press);
  stick->OnDrag(drag);
  Run(0.5f);
  EXPECT_NEAR(character->transform()->position().x, 0, 1e-4);

  // Switched off, the joystick reads nothing.
  TovmarGame::Managers::InputManager::Instance()->SetJoystickActive(false);
  // The pointer is still down from the push above, so the zero comes from switching the joystick
  // off, not from a release.
  EXPECT_EQ(stick->Horizontal(), 0);
}

TEST_F(IdleWorldTest, AMovingObstacleGoesToItsOriginThenCyclesTheWaypoints) {
  GameObject* root = scene_->CreateGameObject("Cart");
  GameObject* model = scene_->CreateGameObject("Model", root->transform());
  model->transform()->SetLocalPosition({5, 0, 0});
  auto* cart = root->AddComponent<Obstacle>();
  cart->type = Obstacle::Type::Moving;
  cart->speed = 1;
  cart->model = model;
  cart->moving.waypoints = {{2, 0, 0}, {0, 0, 3}};
  scene_->EndBuild();
  // One point per second. With speed 1 a leg takes about a second whatever its length: 5 units
  // back to the origin, then 2, then about 3.6 between the waypoints. The origin is visited once
  // and then left out of the cycle.
  const Vector3 expected[] = {{0, 0, 0}, {2, 0, 0}, {0, 0, 3}, {2, 0, 0}};
  engine_.Tick(kFrame);
  for (const Vector3& point : expected) {
    Run(1);
    const Vector3 at = model->transform()->localPosition();
    EXPECT_NEAR(glm::length(at - point), 0, 0.15f) << point.x << "," << point.z;
  }
}

TEST_F(IdleWorldTest, PickUpsCountUnderTheirKindEvenWithoutAnAsset) {
  auto* manager = scene_->CreateGameObject("Collectibles")->AddComponent<CollectibleManager>();
  CollectibleItem none, money;
  money.type = CollectibleItem::Type::Money;
  // The type's number is the index into this list: Money finds the entry at index 1, while Diamond
  // finds none and its pickup keeps a null asset.
  manager->allCollectableItems = {&none, &money};
  GameObject* player = scene_->CreateGameObject("Player");
  player->SetTag("Player");
  player->AddComponent<Platform::Rigidbody>()->SetIsKinematic(true);
  player->AddComponent<Platform::SphereCollider>()->SetIsTrigger(true);
  // Starts 20 units away so the assets can be checked before anything is collected.
  player->transform()->SetPosition({20, 0, 0});
  Collectible* pickups[2];
  const CollectibleItem::Type types[2] = {CollectibleItem::Type::Money, CollectibleItem::Type::Diamond};
  for (int i = 0; i < 2; ++i) {
    GameObject* go = scene_->CreateGameObject("Pickup");
    go->AddComponent<Platform::SphereCollider>()->SetIsTrigger(true);
    pickups[i] = go->AddComponent<Collectible>();
    pickups[i]->type = types[i];
    pickups[i]->valueOfCollectible = 3;
  }
  scene_->EndBuild();
  engine_.Tick(kFrame);
  EXPECT_EQ(pickups[0]->collectableItem, &money);
  EXPECT_EQ(pickups[1]->collectableItem, nullptr) << "no asset at the Diamond index";

  player->transform()->SetPosition({0, 0, 0});
  Run(0.1f);
  EXPECT_EQ(manager->Amount(CollectibleItem::Type::Money), 3);
  EXPECT_EQ(manager->Amount(CollectibleItem::Type::Diamond), 3);
  // Taking 10 from 3 stops at 0 instead of going negative.
  manager->RemoveAmount(10, CollectibleItem::Type::Money);
  EXPECT_EQ(manager->Amount(CollectibleItem::Type::Money), 0);
}

TEST_F(IdleWorldTest, TheFollowerStaysOnItsTarget) {
  GameObject* target = scene_->CreateGameObject("Target");
  auto* follower = scene_->CreateGameObject("Anchor")->AddComponent<TopViewFollower>();
  follower->target = target;
  scene_->EndBuild();
  engine_.Tick(kFrame);
  target->transform()->SetPosition({3, 0, -2});
  engine_.Tick(kFrame);
  // Exact equality: one tick puts the follower on the target, with no easing left over.
  EXPECT_EQ(follower->transform()->position(), Vector3(3, 0, -2));
}

}  // namespace
}  // namespace IdleTests
