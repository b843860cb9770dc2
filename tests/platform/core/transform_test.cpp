#include "platform/core/transform.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace {

using Platform::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class TransformTest : public ::testing::Test {
 protected:
  Platform::Engine engine_;
  Platform::Transform* parent_ = Platform::CreateGameObject("parent")->transform();
  Platform::Transform* child_ = Platform::CreateGameObject("child", parent_)->transform();
};

TEST_F(TransformTest, WorldValuesFollowTheParentsPlacement) {
  parent_->SetLocalPosition({1, 0, 0});
  parent_->SetLocalEulerAngles({0, 90, 0});  // +z turns to +x
  parent_->SetLocalScale({2, 2, 2});
  child_->SetLocalPosition({0, 0, 1});
  ExpectNear(child_->position(), {3, 0, 0}, "position through turn and scale");
  ExpectNear(child_->forward(), {1, 0, 0}, "forward turns with the parent");
  ExpectNear(child_->InverseTransformPoint({3, 0, 0}), {0, 0, 0}, "the child's own origin");
  // The cached inverse follows a later move of the parent.
  parent_->SetLocalPosition({5, 0, 0});
  ExpectNear(child_->position(), {7, 0, 0}, "after the parent moved");
  ExpectNear(parent_->InverseTransformPoint({7, 0, 0}), {0, 0, 1}, "inverse after the move");
  child_->SetPosition({5, 4, 0});
  ExpectNear(child_->localPosition(), {0, 2, 0}, "a world position set through the parent");
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPlacement) {
  parent_->SetLocalPosition({0, 10, 0});
  auto* other = Platform::CreateGameObject("other")->transform();
  other->SetLocalPosition({2, 0, 0});
  other->SetLocalEulerAngles({0, 0, 90});

  child_->SetLocalPosition({1, 0, 0});
  child_->SetParent(other, true);
  ExpectNear(child_->position(), {1, 10, 0}, "kept in the world");
  // Under `other` (at x 2, turned 90 degrees about z) that world point is local (10, 1, 0).
  ExpectNear(child_->localPosition(), {10, 1, 0}, "local values under the turned parent");
  child_->SetParent(parent_, false);
  ExpectNear(child_->localPosition(), {10, 1, 0}, "local values kept from the last parent");
  ExpectNear(child_->position(), {10, 11, 0}, "so the world placement changes");
  EXPECT_EQ(parent_->Find("child"), child_);
  EXPECT_EQ(other->childCount(), 0u);
}

TEST_F(TransformTest, EulerAnglesRoundTripInDegrees) {
  const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {80, 0, 120}};
  for (const Vector3& e : cases) {
    child_->SetLocalEulerAngles(e);
    ExpectNear(child_->localEulerAngles(), e, "round trip");
  }
}

}  // namespace
