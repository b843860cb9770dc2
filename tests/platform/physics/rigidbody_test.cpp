#include <gtest/gtest.h>

#include "physics_test_helpers.h"
#include "platform/physics/physics_world.h"

namespace {
using namespace PhysicsTest;

// A floor box with its top at y = 0 and a ball dropped above it.
struct PhysicsBodies : ::testing::Test {
  Engine engine;
  GameObject* floor = MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  GameObject* ball = MakeSphere("Ball", {0, 2, 0}, 0.5f);
  Rigidbody* body = AddBody(ball, false);
  Recorder* ballLog = ball->AddComponent<Recorder>();
  Recorder* floorLog = floor->AddComponent<Recorder>();

  float Y() const { return ball->transform()->position().y; }
};
}  // namespace

TEST_F(PhysicsBodies, FallsUnderGravity) {
  Steps(engine, 1);
  EXPECT_NEAR(body->velocity().y, -9.81f * kStep, 1e-4f);
  EXPECT_LT(Y(), 2.0f);
}

TEST_F(PhysicsBodies, ComesToRestOnTheBoxAndTouchesOnce) {
  Steps(engine, 100);
  EXPECT_NEAR(Y(), 0.5f, 0.02f);
  EXPECT_GE(Y(), 0.5f - 1e-4f);
  EXPECT_GT(body->velocity().y, -0.5f);
  EXPECT_EQ(ballLog->log, (std::vector<std::string>{"Collision:Floor"}));
  EXPECT_EQ(floorLog->log, (std::vector<std::string>{"Collision:Ball"}));
}

TEST_F(PhysicsBodies, FallsAgainWhenTheBoxIsDisabled) {
  Steps(engine, 100);
  floor->GetComponent<Collider>()->SetEnabled(false);
  Steps(engine, 10);
  EXPECT_LT(Y(), 0.3f);
  EXPECT_LT(body->velocity().y, -0.5f);
}

TEST_F(PhysicsBodies, TriggersDoNotHoldBodies) {
  floor->GetComponent<Collider>()->SetIsTrigger(true);
  Steps(engine, 50);
  EXPECT_LT(Y(), -1.0f);
  EXPECT_EQ(floorLog->Count("Enter:Ball"), 1);
  EXPECT_EQ(floorLog->Count("Exit:Ball"), 1);
}

TEST_F(PhysicsBodies, FrozenAxesDoNotMove) {
  body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  body->SetVelocity({1, 5, 0});
  Steps(engine, 10);
  EXPECT_FLOAT_EQ(Y(), 2.0f);
  EXPECT_NEAR(ball->transform()->position().x, 0.2f, 1e-4f);
}

TEST_F(PhysicsBodies, NoGravityNoFallAndDragSlows) {
  body->SetUseGravity(false);
  body->SetDrag(5);
  body->SetVelocity({1, 0, 0});
  Steps(engine, 10);
  EXPECT_FLOAT_EQ(Y(), 2.0f);
  EXPECT_LT(body->velocity().x, 0.7f);
  EXPECT_GT(body->velocity().x, 0.0f);
}

TEST_F(PhysicsBodies, KinematicSwitchStopsAndResumesFalling) {
  Steps(engine, 5);
  body->SetIsKinematic(true);
  const float held = Y();
  Steps(engine, 5);
  EXPECT_FLOAT_EQ(Y(), held);
  EXPECT_EQ(body->velocity(), Vector3(0));
  body->SetIsKinematic(false);
  Steps(engine, 5);
  EXPECT_LT(Y(), held);
}

TEST_F(PhysicsBodies, DynamicBodiesPassThroughEachOther) {
  GameObject* other = MakeSphere("Other", {0, 1, 0}, 0.5f);
  Rigidbody* otherBody = AddBody(other, false);
  otherBody->SetUseGravity(false);
  Steps(engine, 100);
  EXPECT_NEAR(Y(), 0.5f, 0.02f);  // fell through the floating one onto the floor
  EXPECT_FLOAT_EQ(other->transform()->position().y, 1.0f);
  EXPECT_EQ(ballLog->Count("Collision:Other"), 0);
}

TEST_F(PhysicsBodies, RestsOnAKinematicBody) {
  floor->GetComponent<Collider>()->SetEnabled(false);
  GameObject* tray = MakeBox("Tray", {0, 0, 0}, {2, 0.2f, 2});
  AddBody(tray, true);
  Steps(engine, 100);
  EXPECT_NEAR(Y(), 0.6f, 0.02f);
}

TEST_F(PhysicsBodies, RestsOnARotatedBoxAlongItsFaceNormal) {
  floor->GetComponent<Collider>()->SetEnabled(false);
  GameObject* ramp = MakeBox("Ramp", {0, -0.5f, 0}, {10, 1, 10});
  ramp->transform()->SetEulerAngles({0, 30, 0});  // turned about the vertical: still a flat top
  Steps(engine, 100);
  EXPECT_NEAR(Y(), 0.5f, 0.02f);
}

TEST_F(PhysicsBodies, RemovedBodyLeavesItsColliderStatic) {
  Steps(engine, 5);
  engine.DestroyImmediate(body);
  EXPECT_EQ(ball->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  const float held = Y();
  Steps(engine, 5);
  EXPECT_FLOAT_EQ(Y(), held);
}

// Bodies come and go in any order: each collider always moves with the
// nearest body still above it, and bodies moved to another index by a
// removal keep their own colliders.
TEST(PhysicsBodyChains, ACollidersBodyIsTheNearestOneLeftAbove) {
  Engine engine;
  GameObject* outer = MakeBox("Outer", {0, 5, 0}, {1, 1, 1});
  GameObject* inner = MakeBox("Inner", {0, 0, 0}, {1, 1, 1});
  inner->transform()->SetParent(outer->transform(), false);
  GameObject* leaf = MakeBox("Leaf", {0, 0, 0}, {1, 1, 1});
  leaf->transform()->SetParent(inner->transform(), false);
  GameObject* other = MakeBox("Other", {9, 5, 0}, {1, 1, 1});
  Rigidbody* outerBody = AddBody(outer, true);
  Rigidbody* innerBody = AddBody(inner, true);
  Rigidbody* otherBody = AddBody(other, true);
  Steps(engine, 1);
  auto bodyOf = [](GameObject* go) { return go->GetComponent<Collider>()->attachedRigidbody(); };
  EXPECT_EQ(bodyOf(leaf), innerBody);

  engine.DestroyImmediate(outerBody);  // the first body: the last one takes its index
  EXPECT_EQ(bodyOf(outer), nullptr);
  EXPECT_EQ(bodyOf(inner), innerBody);
  EXPECT_EQ(bodyOf(other), otherBody);
  Steps(engine, 1);

  Rigidbody* again = AddBody(outer, true);
  engine.DestroyImmediate(innerBody);
  EXPECT_EQ(bodyOf(inner), again);
  EXPECT_EQ(bodyOf(leaf), again);
  Steps(engine, 1);

  leaf->GetComponent<Collider>()->SetEnabled(false);  // leaves the world with its body's list
  engine.DestroyImmediate(again);
  EXPECT_EQ(bodyOf(outer), nullptr);
  EXPECT_EQ(bodyOf(inner), nullptr);
  EXPECT_EQ(bodyOf(other), otherBody);
  leaf->GetComponent<Collider>()->SetEnabled(true);
  EXPECT_EQ(bodyOf(leaf), nullptr);
  Steps(engine, 1);
}

// A body's colliders are looked at again when it turns dynamic, also as
// another body leaves and its place in the world's list goes to this one:
// sunk in the floor, it is pushed out and touches it.
TEST_F(PhysicsBodies, TurningDynamicInsideTheFloorPushesOut) {
  GameObject* other = MakeSphere("Other", {3, 0.2f, 0}, 0.5f);
  Rigidbody* otherBody = AddBody(other, true);
  Steps(engine, 2);
  EXPECT_FLOAT_EQ(other->transform()->position().y, 0.2f);
  body->SetEnabled(false);  // the dynamic ball's body leaves; the other takes its place
  otherBody->SetIsKinematic(false);
  Steps(engine, 1);
  EXPECT_GE(other->transform()->position().y, 0.5f - 1e-3f);
  EXPECT_EQ(floorLog->Count("Collision:Other"), 1);
}
