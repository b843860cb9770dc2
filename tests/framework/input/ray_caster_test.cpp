/*
 * Checks a ray caster that remembers what its last cast hit and raises enter, stay and exit events
 * from the change. Further tests check how the start, offset, direction and end shape the ray. The
 * engine is never ticked here, so the sequence of hits follows the direct calls to CastRay and
 * CastLine.
 */
#include "framework/input/ray_caster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"

using TovmarGame::Utilities::RayCaster;

TEST(RayCaster, EnterStayExitAcrossCasts) {
  Platform::Engine engine;
  Platform::GameObject* a = Platform::CreateGameObject("A");
  a->transform()->SetPosition({0, 0, 5});
  a->AddComponent<Platform::BoxCollider>();
  Platform::GameObject* b = Platform::CreateGameObject("B");
  b->transform()->SetPosition({0, 0, 8});
  b->AddComponent<Platform::BoxCollider>();
  // B sits behind A on the same line and starts inactive, so the first two casts can meet only A.
  b->SetActive(false);

  auto* caster = Platform::CreateGameObject("caster")->AddComponent<RayCaster>();
  caster->rayLength = 100;
  std::vector<std::string> events;
  auto record = [&](const char* kind) {
    // The returned listener copies kind but refers to events, so all three append to one list in
    // the order they fire. That list must stay alive while casts are made.
    return [&events, kind](Platform::Collider* c) { events.push_back(std::string(kind) + " " + c->name()); };
  };
  caster->onRayEnter.AddListener(record("enter"));
  caster->onRayStay.AddListener(record("stay"));
  caster->onRayExit.AddListener(record("exit"));

  EXPECT_TRUE(caster->CastRay());
  EXPECT_TRUE(caster->CastRay());
  // Swapping the boxes makes the third cast hit a different collider, and that one cast raises
  // exit A before enter B. The fourth hits nothing and raises only exit B.
  a->SetActive(false);
  b->SetActive(true);
  EXPECT_TRUE(caster->CastRay());
  b->SetActive(false);
  EXPECT_FALSE(caster->CastRay());
  EXPECT_EQ(events, (std::vector<std::string>{"enter A", "stay A", "exit A", "enter B", "exit B"}));
}

TEST(RayCaster, DirectionFollowsTheStartPlacement) {
  Platform::Engine engine;
  Platform::GameObject* above = Platform::CreateGameObject("above");
  above->transform()->SetPosition({0, 5, 0});
  above->AddComponent<Platform::BoxCollider>();
  Platform::GameObject* start = Platform::CreateGameObject("start");
  auto* caster = Platform::CreateGameObject("caster")->AddComponent<RayCaster>();
  caster->startTransform = start;
  caster->rayLength = 10;
  // The box is centred at y = 5 and the ray starts at the origin, so looking down misses it and
  // looking up meets it within the length of 10.
  caster->direction = RayCaster::Direction::Down;
  EXPECT_FALSE(caster->CastRay());
  caster->direction = RayCaster::Direction::Up;
  EXPECT_TRUE(caster->CastRay());
  caster->offset = {0, 20, 0};  // starts above the box, still looking up
  EXPECT_FALSE(caster->CastRay());
}

TEST(RayCaster, LineFromStartToEnd) {
  Platform::Engine engine;
  Platform::GameObject* wall = Platform::CreateGameObject("wall");
  wall->transform()->SetPosition({3, 0, 0});
  wall->AddComponent<Platform::BoxCollider>();
  auto* caster = Platform::CreateGameObject("caster")->AddComponent<RayCaster>();
  Platform::GameObject* end = Platform::CreateGameObject("end");
  caster->endTransform = end;
  // The line first ends at x = 10, beyond the wall at 3, and later at x = 1, short of it. Only the
  // stretch between the two points is tested.
  end->transform()->SetPosition({10, 0, 0});
  EXPECT_TRUE(caster->CastLine());
  end->transform()->SetPosition({1, 0, 0});
  EXPECT_FALSE(caster->CastLine());
}

TEST(RayCaster, GetLayerMaskSetsTheNamedBit) {
  const int water = Platform::LayerMask::NameToLayer("Water");
  // Shifting by a negative count is undefined, so the test stops here if the layer is not found.
  ASSERT_GE(water, 0);
  EXPECT_EQ(RayCaster::GetLayerMask("Water", 0), 1 << water);
  // The named bit is added to the mask passed in, so bit 0 is kept. An unknown name returns the
  // mask unchanged, as 5 shows below.
  EXPECT_EQ(RayCaster::GetLayerMask("Water", 1), 1 | (1 << water));
  EXPECT_EQ(RayCaster::GetLayerMask("no such layer", 5), 5);
}
