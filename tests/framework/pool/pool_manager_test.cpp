/*
 * Checks a pool that keeps inactive copies under a name, hands them out with Pop and takes them
 * back with Push. The fixture sets up one pool, "hit", with three copies held as a stack, so the
 * last one in comes out first. An empty stack makes a new copy, and an unknown name gives null.
 */
#include "framework/pool/pool_manager.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace {
class PoolTest : public testing::Test {
 protected:
  void SetUp() override {
    Platform::Scene* scene = engine.activeScene();
    // The pool item must be added before EndBuild, since the three copies are already expected
    // when the test body starts.
    scene->BeginBuild();
    host = scene->CreateGameObject("Pools");
    pool = host->AddComponent<PoolManager>();
    pool->poolItems.push_back({"hit", {"Hit", [](Platform::GameObject& go) { go.SetTag("Effect"); }}, {}, 3});
    scene->EndBuild();
  }
  Platform::Engine engine;
  Platform::GameObject* host = nullptr;
  PoolManager* pool = nullptr;
};
}  // namespace

TEST_F(PoolTest, CreationFillsThePoolsWithInactiveUntaggedChildren) {
  ASSERT_EQ(pool->poolItems[0].stacks.size(), 3u);
  for (auto& copy : pool->poolItems[0].stacks) {
    EXPECT_FALSE(copy->activeSelf());
    // The recipe in SetUp tags the object "Effect", so this shows that the pool clears the tag on
    // its copies.
    EXPECT_EQ(copy->tag(), "Untagged");
    EXPECT_EQ(copy->transform()->parent(), host->transform());
  }
  EXPECT_EQ(PoolManager::Instance(), pool) << "found by the first access";
}

TEST_F(PoolTest, PopsInReverseOrderOfCreationThenMakesANewCopy) {
  // The pointers are noted first, because Pop takes entries off the stack and their order could
  // not be read afterwards.
  std::vector<Platform::GameObject*> made;
  for (auto& copy : pool->poolItems[0].stacks) made.push_back(copy.get());
  EXPECT_EQ(pool->Pop("hit"), made[2]);
  EXPECT_EQ(pool->Pop("hit"), made[1]);
  Platform::GameObject* third = pool->Pop("hit");
  EXPECT_EQ(third, made[0]);
  EXPECT_TRUE(third->activeSelf());
  Platform::GameObject* fourth = pool->Pop("hit");
  ASSERT_NE(fourth, nullptr);
  EXPECT_TRUE(fourth->activeSelf());
  // All three original copies are out by now, so the fourth must be a new object.
  EXPECT_EQ(std::count(made.begin(), made.end(), fourth), 0);
  EXPECT_EQ(fourth->transform()->parent(), host->transform());
}

TEST_F(PoolTest, PushedObjectComesBackSmallAndIsKeptOnce) {
  Platform::GameObject* o = pool->Pop("hit");
  Platform::GameObject* elsewhere = Platform::CreateGameObject("elsewhere");
  o->transform()->SetParent(elsewhere->transform());
  // The object is moved and given another parent first, so the checks below prove that Push undoes
  // both.
  o->transform()->SetLocalPosition({4, 5, 6});
  pool->Push("hit", o);
  // The repeated push is ignored: one Pop left 2 copies, and two pushes bring the count to 3, not
  // 4.
  pool->Push("hit", o);
  EXPECT_EQ(pool->poolItems[0].stacks.size(), 3u);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(o->transform()->parent(), host->transform());
  EXPECT_EQ(o->transform()->localPosition(), Platform::Vector3(0));
  EXPECT_EQ(pool->Pop("hit"), o);
  // The scale is read only after the second Pop, so this does not tell whether Push or Pop sets
  // it.
  EXPECT_EQ(o->transform()->localScale(), Platform::Vector3(0.2f));
}

TEST_F(PoolTest, UnknownNamesGiveNothingAndTouchNothing) {
  EXPECT_EQ(pool->Pop("nope"), nullptr);
  Platform::GameObject* o = Platform::CreateGameObject("loose");
  o->transform()->SetLocalPosition({1, 2, 3});
  // A push under an unknown name must leave the object active, without a parent and in its place.
  pool->Push("nope", o);
  EXPECT_TRUE(o->activeSelf());
  EXPECT_EQ(o->transform()->parent(), nullptr);
  EXPECT_EQ(o->transform()->localPosition(), Platform::Vector3(1, 2, 3));
  pool->Push("hit", nullptr);  // no object: nothing happens
}

TEST_F(PoolTest, CopiesDestroyedWhileInThePoolAreSkipped) {
  Platform::GameObject* top = pool->poolItems[0].stacks.back().get();
  // The destroyed copy was next in line, so Pop has to pass over its entry and return a living
  // object.
  engine.DestroyImmediate(top);
  Platform::GameObject* got = pool->Pop("hit");
  ASSERT_NE(got, nullptr);
  EXPECT_TRUE(Platform::IsAlive(got));
}
