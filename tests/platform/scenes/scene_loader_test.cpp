/*
 * Checks how scenes are replaced, by direct and by asynchronous loads. Builder functions
 * registered under an index fill a new scene, and components with static counters record what
 * happened to them, since they are gone by the time a test looks. The tests follow the order of a
 * change: the new scene is built and announced, the old one is torn down, and a further tick ends
 * the frame, after which nothing of the old scene may run.
 */
#include "platform/scenes/scene_loader.h"

#include <gtest/gtest.h>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/tween_manager.h"

namespace Platform {
namespace {

// The counters are static because the instances die with their scene; the fixture resets them,
// since they would otherwise carry over between tests.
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
  // The old scene's components get their OnDestroy within the load call, without waiting for a
  // tick.
  EXPECT_EQ(Marker::destroys, 1);
  EXPECT_EQ(engine.activeScene(), game);
  EXPECT_EQ(game->name(), "Game");
  EXPECT_EQ(game->buildIndex(), 1);
  EXPECT_EQ(announced, (std::vector<Scene*>{splash, game}));
  EXPECT_TRUE(IsAlive(kept));
  EXPECT_EQ(engine.scenes().size(), 2u);  // the game scene and the persistent one
  // No scene is registered under 7, so the load returns null.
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
  // The cap of 20 frames makes a load that does not finish fail the checks below instead of
  // hanging the test.
  while (!op->isDone() && seen.size() < 20) {
    seen.push_back(op->progress());
    // The old scene stays the active one for as long as the load is in progress.
    EXPECT_EQ(engine.activeScene()->buildIndex(), 0);
    engine.Tick(1.0f / 60);
  }
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine.activeScene()->name(), "Game");
  // At least three readings are needed for the strictly rising check below to show progress spread
  // over frames.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front(), 0.0f);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_EQ(loader.LoadSceneAsync(9), nullptr);
}

TEST_F(SceneLoaderTest, ActivationWaitsAtNinetyPercentUntilAllowed) {
  auto op = loader.LoadSceneAsync(1);
  // Set before the first tick, so the load cannot activate the scene on its own.
  op->allowSceneActivation = false;
  // Ten frames are enough for the loading part; progress then stays at the loaded mark however
  // many frames pass.
  for (int i = 0; i < 10; ++i) engine.Tick(1.0f / 60);
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), SceneLoader::kLoadedProgress);
  op->allowSceneActivation = true;
  // Once activation is allowed, a single tick completes the load.
  engine.Tick(1.0f / 60);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine.activeScene()->name(), "Game");
}

// Busy every frame: an Update, a routine, a repeating delayed call and an
// endless tween with a value setter that writes into the component. If the
// unload left any of them behind, the frames after it would touch freed
// memory (AddressSanitizer reports it).
struct Busy : Component {
  static inline int updates = 0, routineSteps = 0, invokes = 0;
  float fill = 0;
  // Starts four kinds of repeating work that have no end of their own, so only the teardown of the
  // scene can stop them.
  void Start() override {
    StartCoroutine(Steps());
    InvokeRepeating("Tick", 0, 0.02f, [] { ++invokes; });
    // The getter and setter capture this, so a tween left running would write into a destroyed
    // component. A loop count of -1 repeats without end.
    Tweens::To(
        this, [this] { return fill; }, [this](float v) { fill = v; }, 1.0f, 0.5f)
        .SetLoops(-1);
    Tweens::Move(transform(), Vector3(1, 2, 3), 0.5f).SetLoops(-1, LoopType::Yoyo);
  }
  void Update() override { ++updates; }
  // Counts one step per resume and suspends until the next frame. The loop does not return, so the
  // coroutine frame has to be destroyed from outside.
  Routine Steps() {
    for (;;) {
      ++routineSteps;
      co_await NextFrame{};
    }
  }
};

// A snapshot of the static counters; the defaulted comparison lets one assertion cover them
// together.
struct Counts {
  int updates, routineSteps, invokes;
  bool operator==(const Counts&) const = default;
};
Counts BusyCounts() { return {Busy::updates, Busy::routineSteps, Busy::invokes}; }

TEST(SceneChangeTest, ReplacedSceneLeavesNothingBehindThatRunsNextFrame) {
  // Both ways of loading must clean up alike, so the same checks run for each on a fresh engine
  // with counters reset.
  for (const bool async : {false, true}) {
    SCOPED_TRACE(async ? "asynchronous load" : "direct load");
    Busy::updates = Busy::routineSteps = Busy::invokes = 0;
    Engine engine;
    SceneLoader& loader = engine.Module<SceneLoader>();
    loader.registry().Register(0, "A", [](Scene& s) {
      for (int i = 0; i < 20; ++i) s.CreateGameObject("busy")->AddComponent<Busy>();
    });
    loader.registry().Register(1, "B", [](Scene& s) { s.CreateGameObject("quiet"); });
    loader.LoadScene(0);
    for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60);
    // Shows that the work really ran; otherwise counters that stand still later would prove
    // nothing.
    EXPECT_GT(Busy::updates, 0);
    EXPECT_GT(Busy::routineSteps, 0);
    EXPECT_GT(Busy::invokes, 0);

    if (async) {
      auto op = loader.LoadSceneAsync(1);
      for (int i = 0; i < 10 && !op->isDone(); ++i) engine.Tick(1.0f / 60);
      ASSERT_TRUE(op->isDone());
    } else {
      loader.LoadScene(1);
    }
    engine.Tick(1.0f / 60);  // the end of this frame frees scene A
    const Counts after = BusyCounts();
    // Thirty frames are half a second, time for about 25 calls of a repeater with a 0.02 s
    // interval, so a survivor would show in the counters.
    for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60);
    EXPECT_EQ(BusyCounts(), after) << "nothing of scene A runs once it is gone";
    EXPECT_EQ(Tweens::Manager().activeCount(), 0u);
    EXPECT_EQ(engine.activeScene()->name(), "B");
  }
}

// The number tells the two managers apart: 1 in the old scene, 2 in the new one.
struct Manager : Component {
  int configured = 0;
};

// Looks for the manager while it is being destroyed, as an unsubscribe does.
struct AsksOnDestroy : Component {
  // Static, because the component that asks no longer exists when the test reads the answer.
  static inline Manager* answer = nullptr;
  void OnDestroy() override { answer = Engine::Current().FindFirst<Manager>(); }
};

TEST(SceneChangeTest, LookUpsDuringTheOldScenesTeardownFindTheNewScenesObjects) {
  for (const bool async : {false, true}) {
    SCOPED_TRACE(async ? "asynchronous load" : "direct load");
    Engine engine;
    AsksOnDestroy::answer = nullptr;
    SceneLoader& loader = engine.Module<SceneLoader>();
    loader.registry().Register(0, "A", [](Scene& s) {
      s.CreateGameObject("old manager")->AddComponent<Manager>()->configured = 1;
      s.CreateGameObject("asker")->AddComponent<AsksOnDestroy>();
    });
    loader.registry().Register(1, "B", [](Scene& s) {
      s.CreateGameObject("new manager")->AddComponent<Manager>()->configured = 2;
    });
    loader.LoadScene(0);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(engine.FindFirst<Manager>()->configured, 1);
    bool heardDuringBuild = false;
    // Subscribed after scene A has loaded, so it hears only the announcement of scene B.
    loader.sceneLoaded.Subscribe([&](Scene*) {
      // While the new scene is announced the old one still stands, but
      // engine-wide look-ups already see only the new one.
      heardDuringBuild = engine.FindByName("old manager") == nullptr && engine.FindByName("new manager");
    });
    if (async) {
      auto op = loader.LoadSceneAsync(1);
      for (int i = 0; i < 10 && !op->isDone(); ++i) engine.Tick(1.0f / 60);
    } else {
      loader.LoadScene(1);
    }
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(heardDuringBuild);
    // Must hold before the answer is dereferenced; the manager it points to belongs to scene B,
    // which is still loaded.
    ASSERT_NE(AsksOnDestroy::answer, nullptr);
    EXPECT_EQ(AsksOnDestroy::answer->configured, 2) << "the old scene's component found the new scene's manager";
    EXPECT_EQ(engine.FindAll<Manager>().size(), 1u);
  }
}

// The one who asks for an asynchronous load usually lives in the scene the
// load replaces; it hears the completion before it goes.
struct Requester : Component {
  static inline int completions = 0, destroys = 0;
  static inline bool aliveAtCompletion = false;
  // Shared ownership keeps the operation valid until OnDestroy, which still uses it to
  // unsubscribe.
  std::shared_ptr<AsyncOperation> op;
  void Start() override {
    op = SceneLoader::Current().LoadSceneAsync(1);
    // Passing this as the owner ties the subscription to the component, so UnsubscribeAll(this)
    // can remove it later.
    op->completed.Subscribe(
        [this](AsyncOperation* o) {
          ++completions;
          // The flag is true only if the completion arrives before OnDestroy and the operation
          // already reads as done with full progress.
          aliveAtCompletion = destroys == 0 && o->isDone() && o->progress() == 1.0f;
        },
        this);
  }
  void OnDestroy() override {
    ++destroys;
    op->completed.UnsubscribeAll(this);
  }
};

TEST_F(SceneLoaderTest, AsyncCompletionReachesAListenerInTheReplacedScene) {
  Requester::completions = Requester::destroys = 0;
  Requester::aliveAtCompletion = false;
  loader.registry().Register(2, "Loading", [](Scene& s) { s.CreateGameObject("loader")->AddComponent<Requester>(); });
  loader.LoadScene(2);
  // Runs until the requester is destroyed, or at most ten frames if the load gets stuck.
  for (int i = 0; i < 10 && Requester::destroys == 0; ++i) engine.Tick(1.0f / 60);
  EXPECT_EQ(Requester::completions, 1);
  EXPECT_TRUE(Requester::aliveAtCompletion);
  EXPECT_EQ(Requester::destroys, 1);
  EXPECT_EQ(engine.activeScene()->name(), "Game");
}

}  // namespace
}  // namespace Platform
