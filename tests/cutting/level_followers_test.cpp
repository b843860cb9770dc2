// The level template's two movers: the path follower that waits for the
// level to run, and the sideways swipe follower.
#include <gtest/gtest.h>

#include <memory>

#include "cutting/move_parent.h"
#include "cutting/relative_follower.h"
#include "levels/game_settings.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/path_follower.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/scenes/resource_store.h"
#include "platform/services/remote_config.h"

namespace Game::Scripts::Play {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Gives each test a fresh engine and the registered game settings. Expected values are taken from
// settings_ where the code under test reads them, so tuning the settings does not break the tests.
class LevelFollowersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Platform::Engine>();
    // An empty object supplies no remote values.
    Platform::RemoteConfig::Current().LoadText("{}");
    TovmarGame::Settings::GameSettings::Register(Platform::ResourceStore::Current());
    settings_ = TovmarGame::Settings::GameSettings::Current();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests may use settings_
    // without checking it.
    ASSERT_NE(settings_, nullptr);
  }
  void TearDown() override { engine_.reset(); }
  template <class F>
  void Build(F build) {
    // Objects are created between BeginBuild and EndBuild, and one frame follows. Whatever moves
    // on its own has therefore already moved for 1/60 s when Build returns.
    Platform::Scene& scene = *engine_->activeScene();
    scene.BeginBuild();
    build(scene);
    scene.EndBuild();
    engine_->Tick(kFrame);
  }

  std::unique_ptr<Platform::Engine> engine_;
  const TovmarGame::Settings::GameSettings* settings_ = nullptr;
};

TEST_F(LevelFollowersTest, APathFollowerGoesAtItsSpeedAndLoops) {
  Platform::PathFollower* path = nullptr;
  Build([&](Platform::Scene& s) {
    path = s.CreateGameObject("Follower")->AddComponent<Platform::PathFollower>();
    path->points = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}};
    path->followSpeed = 1.5f;
  });
  EXPECT_FLOAT_EQ(path->Length(), 3.0f);
  // The first leg is 1 long and the second 2. A distance of 2 uses up the first and goes 1 up the
  // second, to (1, 1, 0).
  EXPECT_EQ(path->PointAt(2.0f), Platform::Vector3(1, 1, 0));
  // 3.5 less the length of 3 leaves 0.5 on the first leg.
  EXPECT_EQ(path->PointAt(3.5f), Platform::Vector3(0.5f, 0, 0)) << "past the end it starts again";
  path->loop = false;
  EXPECT_EQ(path->PointAt(3.5f), Platform::Vector3(1, 2, 0)) << "or stays at the end";
  path->loop = true;
  path->Pause();
  for (int i = 0; i < 60; ++i) engine_->Tick(kFrame);
  // The frame inside Build covers 1.5 / 60 = 0.025 units, and sixty paused frames add nothing.
  EXPECT_FLOAT_EQ(path->Travelled(), 1.5f * kFrame) << "the first frame moved it, the paused ones did not";
}

TEST_F(LevelFollowersTest, TheLevelFollowerWaitsPausedAtTheSettingsSpeed) {
  Platform::PathFollower* path = nullptr;
  Build([&](Platform::Scene& s) {
    Platform::GameObject* follower = s.CreateGameObject("Follower");
    // MoveParent is given no reference to the follower; the tag is what ties them together, so it
    // is set before the level object is made.
    follower->SetTag(MoveParent::FollowerTag);
    path = follower->AddComponent<Platform::PathFollower>();
    path->points = {{0, 0, 0}, {0, 0, 10}};
    s.CreateGameObject("Level")->AddComponent<MoveParent>();
  });
  EXPECT_FLOAT_EQ(path->followSpeed, settings_->followerSpeed);
  EXPECT_FALSE(path->IsPlaying()) << "no level runs";
  // A further frame shows that the pause lasts and is not just the state right after the start.
  engine_->Tick(kFrame);
  EXPECT_FALSE(path->IsPlaying());
}

// Swipe deltas in screen units, and where the local x ends.
struct Swipe {
  float startX;
  float delta;
  bool ignore;
  float endX;
};

TEST_F(LevelFollowersTest, ASwipeMovesSidewaysBeyondTheDeadZoneWithinTheClamp) {
  const float dead = settings_->relativeSwipeDeadZone;
  const float sense = settings_->relativeSwipeSensibility;
  const Platform::Vector2 clamp = settings_->playerTransformClamp;
  // With a dead zone of zero the first two rows would swipe by nothing and prove nothing.
  ASSERT_GT(dead, 0);
  // Beyond the dead zone the whole delta counts, not just the part above it: twice the dead zone
  // gives dead * 2 * sense, not dead * sense.
  const Swipe swipes[] = {
      {0, dead, false, 0},                                // exactly the dead zone moves nothing
      {0, -dead, false, 0},                               // either way
      {0, dead * 2, false, dead * 2 * sense},             // beyond it, the delta times the sensibility
      {0.5f, -dead * 2, false, 0.5f - dead * 2 * sense},  // to the left too
      {0, 1e6f, false, clamp.y},                          // never past the clamp
      {0, -1e6f, false, clamp.x},
      {0.3f, dead * 5, true, 0.3f},  // an ignoring follower stays
  };
  for (const Swipe& swipe : swipes) {
    RelativeFollower* follower = nullptr;
    Build([&](Platform::Scene& s) {
      Platform::GameObject* go = s.CreateGameObject("Player");
      // Y and z start at values other than zero, so a reset of either would show.
      go->transform()->SetLocalPosition({swipe.startX, 1, 2});
      follower = go->AddComponent<RelativeFollower>();
      follower->ignoreTranslate = swipe.ignore;
    });
    // The second argument must leave no trace: y stays 1 and z stays 2 in spite of the 7.
    follower->TranslatePosition(swipe.delta, 7);
    const Platform::Vector3 p = follower->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, swipe.endX) << swipe.startX << " + " << swipe.delta;
    EXPECT_EQ(p.y, 1) << "only x moves";
    EXPECT_EQ(p.z, 2);
  }
}

}  // namespace
}  // namespace Game::Scripts::Play
