/*
 * Checks how a CameraBrain turns a set of virtual cameras into the one view shown by the real
 * camera on the same object. A test creates virtual cameras, changes their priority, enabled
 * state, target or noise, and then ticks the engine, which is when the brain picks a winner and
 * writes the result. Assertions read the real camera's transform and field of view, so they cover
 * the final output as well as the choice.
 */
#include "platform/render/camera_brain.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace Platform {
namespace {

class CameraBrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* go = CreateGameObject("Main Camera");
    camera = go->AddComponent<Camera>();
    brain = go->AddComponent<CameraBrain>();
  }
  // The order of calls matters when priorities are equal: the camera made later was enabled later,
  // and so wins the tie.
  VirtualCamera* MakeVcam(const Vector3& pos, int priority, float fov = 60) {
    GameObject* go = CreateGameObject("vcam");
    go->transform()->SetPosition(pos);
    auto* v = go->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->fieldOfView = fov;
    return v;
  }
  // Reads the real camera, which the brain moves, and not the virtual camera that supplied the
  // pose.
  Vector3 shown() const { return camera->transform()->position(); }

  // As a member, the engine is constructed before SetUp creates the first object.
  Engine engine;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, HighestPriorityWinsAndTheFirstCameraCutsIn) {
  VirtualCamera* low = MakeVcam({0, 0, 0}, 10);
  VirtualCamera* high = MakeVcam({10, 0, 0}, 25, 40);
  engine.Tick(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), high);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(shown().x, 10);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
  // 26 now beats 25. A view is already live this time, so the change starts a blend where the
  // first pick was a cut.
  low->priority = 26;
  engine.Tick(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), low);
  EXPECT_TRUE(brain->IsBlending());
}

TEST_F(CameraBrainTest, BlendTakesOneSecondEasedOnScaledTime) {
  VirtualCamera* top = MakeVcam({0, 0, 0}, 25, 60);
  VirtualCamera* shop = MakeVcam({10, 0, 0}, 3, 40);
  engine.Tick(0.1f);
  ASSERT_EQ(brain->ActiveVirtualCamera(), top);

  shop->priority = 100;
  engine.Tick(0);  // the switch frame shows the start of the blend
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_NEAR(shown().x, 0, 1e-4f);
  engine.Tick(0.25f);
  EXPECT_LT(shown().x, 2.5f);  // ease in: slower than linear at first
  // The two steps of 0.25 add up to half of the one second blend, so x is midway between 0 and 10
  // and the field of view midway between 60 and 40.
  engine.Tick(0.25f);
  EXPECT_NEAR(shown().x, 5, 1e-3f);  // half way at half time
  EXPECT_NEAR(camera->fieldOfView, 50, 1e-3f);

  Time::SetTimeScale(0);  // a paused game holds the blend
  // If the blend ran on unscaled time, this half second would complete it and x would be 10.
  engine.Tick(0.5f);
  EXPECT_NEAR(shown().x, 5, 1e-3f);
  EXPECT_TRUE(brain->IsBlending());
  Time::SetTimeScale(1);

  // Progress resumes from 0.5: this step reaches 0.99, still blending, and the next reaches 1.01,
  // past the end. Stepping to either side avoids relying on a float sum being exactly 1.
  engine.Tick(0.49f);
  EXPECT_TRUE(brain->IsBlending());
  engine.Tick(0.02f);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(shown().x, 10);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
}

TEST_F(CameraBrainTest, EqualPrioritiesGoToTheMostRecentlyEnabled) {
  VirtualCamera* a = MakeVcam({1, 0, 0}, 10);
  VirtualCamera* b = MakeVcam({2, 0, 0}, 10);
  engine.Tick(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  // Switching off and on with no tick between is enough to make this camera the most recently
  // enabled, ahead of b.
  a->SetEnabled(false);
  a->SetEnabled(true);
  engine.Tick(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  // Deactivating the object takes its camera out of the running just as disabling the component
  // would.
  a->gameObject()->SetActive(false);
  engine.Tick(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
}

TEST_F(CameraBrainTest, DestroyedLiveCameraHandsOverWithoutDangling) {
  VirtualCamera* a = MakeVcam({1, 0, 0}, 20);
  VirtualCamera* b = MakeVcam({2, 0, 0}, 10);
  engine.Tick(0.1f);
  Destroy(a->gameObject());
  // Two ticks total 0.2 seconds, less than a blend lasts, so the brain also has to update after
  // the handover while the camera it came from is gone.
  engine.Tick(0.1f);
  engine.Tick(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
}

TEST_F(CameraBrainTest, FollowOffsetAndLookAtPlaceTheView) {
  GameObject* target = CreateGameObject("knife");
  target->transform()->SetPosition({3, 1, 0});
  VirtualCamera* v = MakeVcam({0, 0, 0}, 10);
  v->follow = target;
  v->followOffset = {0, 2, -10};
  v->lookAt = target;
  engine.Tick(0.1f);
  // The target at (3, 1, 0) plus the offset (0, 2, -10) gives (3, 3, -10); the virtual camera's
  // own position at the origin plays no part.
  EXPECT_NEAR(glm::length(shown() - Vector3(3, 3, -10)), 0, 1e-4f);
  const Vector3 toTarget = glm::normalize(Vector3(3, 1, 0) - shown());
  EXPECT_NEAR(glm::dot(camera->transform()->forward(), toTarget), 1, 1e-5f);
  target->transform()->SetPosition({5, 1, 0});
  engine.Tick(0.1f);
  EXPECT_NEAR(shown().x, 5, 1e-4f);
}

TEST_F(CameraBrainTest, NoiseShakesOnlyWhileItsGainIsUp) {
  VirtualCamera* v = MakeVcam({0, 0, 0}, 10);
  engine.Tick(0.1f);
  EXPECT_EQ(shown(), Vector3(0, 0, 0));
  v->noise.amplitudeGain = 2;
  v->noise.frequencyGain = 3;
  float moved = 0;
  for (int i = 0; i < 30; ++i) {
    engine.Tick(1.0f / 30);
    const Vector3 p = shown();
    // Keeps the largest distance over all 30 frames, since the shake may pass close to zero in a
    // single one.
    moved = std::max(moved, glm::length(p));
    // Bounded by the amplitude at this gain on each axis.
    EXPECT_LE(std::abs(p.x), v->noise.positionAmplitude.x * 2 + 1e-5f);
  }
  EXPECT_GT(moved, 0);
  EXPECT_EQ(v->transform()->position(), Vector3(0, 0, 0));  // the shake is not written back
  v->noise.amplitudeGain = 0;
  engine.Tick(0.1f);
  // Exact equality shows that no leftover offset remains once the gain is back to zero.
  EXPECT_EQ(shown(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace Platform
