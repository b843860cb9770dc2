/*
 * Casts rays and segments along the x axis at two boxes and checks which one is hit, where, and
 * under which filters. Most tests never step the engine, so queries have to reflect changes to
 * layers, transforms and enabled flags straight away. HitName reduces a cast to the name of the
 * object hit, so that a filter can be checked in one line.
 */
#include <gtest/gtest.h>

#include "physics_test_helpers.h"
#include "platform/physics/physics.h"

namespace {
using namespace PhysicsTest;

// Two unit boxes on the x axis: Near at x = 3 (layer 8), Far at x = 6 (layer 9).
struct PhysicsRaycast : ::testing::Test {
  // Members are initialised in this order, so the engine exists before MakeBox runs, and both
  // boxes exist before the constructor sets their layers.
  Engine engine;
  GameObject* nearBox = MakeBox("Near", {3, 0, 0}, Vector3(1));
  GameObject* farBox = MakeBox("Far", {6, 0, 0}, Vector3(1));
  PhysicsRaycast() {
    nearBox->SetLayer(8);
    farBox->SetLayer(9);
  }
  std::string HitName(int mask, QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
    RaycastHit hit;
    if (!Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, mask, hit, q)) return "none";
    return hit.collider->gameObject()->name();
  }
};
}  // namespace

TEST_F(PhysicsRaycast, NearestOfTwoWithPointNormalAndDistance) {
  RaycastHit hit;
  // The direction has length 2, yet the distance is expected in world units: Near's front face is
  // at 3 - 0.5 = 2.5.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, 100, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider->gameObject(), nearBox);
  EXPECT_EQ(hit.transform(), nearBox->transform());
  EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-5f);
  EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));
}

TEST_F(PhysicsRaycast, MasksDistanceAndDirection) {
  EXPECT_EQ(HitName(LayerMask::GetMask("Dropped")), "Far");  // leaves out the nearer layer
  EXPECT_EQ(HitName(1 << 8), "Near");
  EXPECT_EQ(HitName(1 << 0), "none");
  RaycastHit hit;
  // The ray ends 0.1 short of Near's face at 2.5.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 2.4f, Physics::kAllLayers, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}, 100, Physics::kAllLayers, hit));
  // A zero direction gives no ray to follow and counts as a miss.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100, Physics::kAllLayers, hit));
  EXPECT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {1, 0, 0}}, Physics::kInfinity, Physics::kAllLayers, hit));
}

TEST_F(PhysicsRaycast, DisabledAndInactiveAreNeverHit) {
  nearBox->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(HitName(Physics::kAllLayers), "Far");
  farBox->SetActive(false);
  EXPECT_EQ(HitName(Physics::kAllLayers), "none");
  nearBox->GetComponent<Collider>()->SetEnabled(true);
  EXPECT_EQ(HitName(Physics::kAllLayers), "Near");
}

TEST_F(PhysicsRaycast, TriggersAreHitUnlessIgnored) {
  nearBox->GetComponent<Collider>()->SetIsTrigger(true);
  EXPECT_EQ(HitName(Physics::kAllLayers), "Near");
  EXPECT_EQ(HitName(Physics::kAllLayers, QueryTriggerInteraction::Ignore), "Far");
}

TEST_F(PhysicsRaycast, SeesTransformsMovedSinceTheLastStep) {
  // Near now spans y from 4.5 to 5.5, so a ray at y = 0 passes below it although no step has run
  // since the move.
  nearBox->transform()->SetPosition({3, 5, 0});
  EXPECT_EQ(HitName(Physics::kAllLayers), "Far");
}

TEST_F(PhysicsRaycast, LinecastStopsAtItsEnd) {
  RaycastHit hit;
  // The segment ends at x = 2, before Near begins at 2.5.
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {2, 0, 0}, Physics::kAllLayers, hit));
  // Coming from x = 10, the segment meets Far's other face at 6.5, which gives distance 3.5 and a
  // normal along +x.
  ASSERT_TRUE(Physics::Linecast({10, 0, 0}, {0, 0, 0}, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider->gameObject(), farBox);
  EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
  EXPECT_EQ(hit.normal, Vector3(1, 0, 0));
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}, Physics::kAllLayers, hit));
}

TEST_F(PhysicsRaycast, RaycastAllNearestFirst) {
  // The ball spans x from 4.25 to 4.75, between the boxes, and was created last, so neither
  // creation order nor its reverse gives the expected result.
  MakeSphere("Ball", {4.5f, 0, 0}, 0.25f);
  const auto hits = Physics::RaycastAll({10, 0, 0}, {-1, 0, 0}, 100, Physics::kAllLayers);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject()->name(), "Far");
  EXPECT_EQ(hits[1].collider->gameObject()->name(), "Ball");
  EXPECT_EQ(hits[2].collider->gameObject()->name(), "Near");
  EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100, 0).empty());
}

TEST_F(PhysicsRaycast, DefaultMaskSkipsIgnoreRaycastLayer) {
  nearBox->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
  EXPECT_EQ(HitName(Physics::kDefaultRaycastLayers), "Far");
}

TEST_F(PhysicsRaycast, HitReportsTheBody) {
  Rigidbody* rb = AddBody(nearBox, true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.rigidbody(), rb);
}
