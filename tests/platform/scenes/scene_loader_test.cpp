#include "platform/scenes/scene_loader.h"

#include <gtest/gtest.h>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
namespace {

struct Marker : Component {
  static inline int awakes = 0, destroys = 0;
  void Awake() override { ++awakes; }
  void OnDestroy() override { ++destroys; }
};

void BuildWithMarker(Scene& s) { s.CreateGameObject("marker")->AddComponent<Marker>(); }

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Marker::awakes = Marker::destroys = 0;
    loader.registry().Register(0, "Splash", BuildWithMarker);
    loader.registry().Register(1, "Game", [](Scene& s) { s.CreateGameObject("game root"); });
  }
  Engine engine;
  SceneLoader& loader = engine.Module<SceneLoader>();
};

TEST_F(SceneLoaderTest, SynchronousLoadReplacesTheOpenScenesButNotThePersistentOne) {
  GameObject* kept = CreateGameObject("kept");
  engine.DontDestroyOnLoad(kept);
  std::vector<Scene*> announced;
  loader.sceneLoaded.Subscribe([&](Scene* s) { announced.push_back(s); });

  Scene* splash = loader.LoadScene(0);
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(Marker::awakes, 1);  // built, creation steps run
  Scene* game = loader.LoadScene(1);
  EXPECT_EQ(Marker::destroys, 1);
  EXPECT_EQ(engine.activeScene(), game);
  EXPECT_EQ(game->name(), "Game");
  EXPECT_EQ(game->buildIndex(), 1);
  EXPECT_EQ(announced, (std::vector<Scene*>{splash, game}));
  EXPECT_TRUE(IsAlive(kept));
  EXPECT_EQ(engine.scenes().size(), 2u);  // the game scene and the persistent one
  EXPECT_EQ(loader.LoadScene(7), nullptr);
}

TEST_F(SceneLoaderTest, AsyncLoadReportsProgressOverFramesThenActivates) {
  loader.LoadScene(0);
  auto op = loader.LoadSceneAsync(1);
  ASSERT_NE(op, nullptr);
  int completions = 0;
  op->completed.Subscribe([&](AsyncOperation* o) {
    ++completions;
    EXPECT_TRUE(o->isDone());
  });
  std::vector<float> seen;
  while (!op->isDone() && seen.size() < 20) {
    seen.push_back(op->progress());
    EXPECT_EQ(engine.activeScene()->buildIndex(), 0);
    engine.Tick(1.0f / 60);
  }
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine.activeScene()->name(), "Game");
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front(), 0.0f);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_EQ(loader.LoadSceneAsync(9), nullptr);
}

TEST_F(SceneLoaderTest, ActivationWaitsAtNinetyPercentUntilAllowed) {
  auto op = loader.LoadSceneAsync(1);
  op->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) engine.Tick(1.0f / 60);
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), SceneLoader::kLoadedProgress);
  op->allowSceneActivation = true;
  engine.Tick(1.0f / 60);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine.activeScene()->name(), "Game");
}

}  // namespace
}  // namespace Platform
