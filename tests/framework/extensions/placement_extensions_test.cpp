/*
 * Checks searches through a tree of transforms and the turning of one transform toward or away
 * from a point. Each test declares its Engine before creating objects, so it outlives their use.
 */
#include "framework/extensions/placement_extensions.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

using TovmarGame::Utilities::Extensions::PlacementExtensions;
using Platform::Transform;

namespace {
Transform* Child(const char* name, Transform* parent) { return Platform::CreateGameObject(name, parent)->transform(); }
}  // namespace

TEST(PlacementExtensions, DeepSearchIsBreadthFirst) {
  Platform::Engine engine;
  Transform* root = Child("root", nullptr);
  Transform* first = Child("first", root);
  // This "x" is three levels down in the earlier branch, the other two levels down in the later
  // one. A depth-first search would return this one first.
  Transform* deep = Child("x", Child("mid", first));
  Transform* second = Child("second", root);
  Transform* shallow = Child("x", second);
  EXPECT_EQ(PlacementExtensions::FindDeepComponentInChildren(root, "x"), shallow);
  EXPECT_EQ(PlacementExtensions::FindDeepComponentInChildren(root, "root"), root);
  EXPECT_EQ(PlacementExtensions::FindDeepComponentInChildren(root, "none"), nullptr);
  // The search for all matches lists the deeper one first, so its order differs from that of the
  // single search.
  EXPECT_EQ(PlacementExtensions::FindDeepComponentsInChildren(root, "x"), (std::vector<Transform*>{deep, shallow}));
  EXPECT_EQ(PlacementExtensions::GetChildren(root), (std::vector<Transform*>{first, second}));
}

TEST(PlacementExtensions, LookAtAndAwayFrom) {
  Platform::Engine engine;
  Transform* self = Child("self", nullptr);
  const Platform::Vector3 target(10, 0, 0);
  // The target lies along +X, so the turned forward vector has x near 1, and facing away gives -1.
  const Platform::Vector3 toward = PlacementExtensions::GetLookAtRotation(*self, target) * Platform::kForward;
  EXPECT_NEAR(toward.x, 1, 1e-5f);
  PlacementExtensions::LookAwayFrom(*self, target);
  EXPECT_NEAR(self->forward().x, -1, 1e-5f);
}
