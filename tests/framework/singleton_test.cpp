/*
 * Runs singleton components in a fresh engine and checks which instance answers Instance() and
 * which objects survive. The base Awake() records the component and destroys the object of a
 * duplicate; Instance() gives the recorded one, else a live active one it finds, else a new object
 * named after the class. The small classes at the top differ in whether they run that base step
 * and in what they do on destruction. Scene tests place components between BeginBuild() and
 * EndBuild(), so the outcome is read after EndBuild().
 */
#include "framework/singleton.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/scenes/scene_loader.h"

namespace SingletonTestTypes {
// Records itself through the base creation step.
class Recorded : public TovmarGame::Singleton<Recorded> {
 public:
  // Lets a test tell that an object made by Instance() went through its creation step exactly
  // once.
  int awakeCount = 0;
  void Awake() override {
    ++awakeCount;
    // Without this call the component would behave like OwnStep below: not recorded, and
    // duplicates left alone.
    Singleton::Awake();
  }
};
// Its own creation step only: never recorded at creation.
class OwnStep : public TovmarGame::Singleton<OwnStep> {
 protected:
  // Replaces the base step, so Instance() has to search the scene and two of these can live side
  // by side.
  void Awake() override {}
};
// A scene's manager with a value set in the scene.
class Configured : public TovmarGame::Singleton<Configured> {
 public:
  int value = 0;
};
// Reaches the manager on its way out, as an unsubscribe in OnDestroy does.
class AsksOnDestroy : public Platform::Component {
 public:
  // Static, so the value outlives the component that writes it; -1 means that no OnDestroy() has
  // written yet.
  static inline int seen = -1;
  void OnDestroy() override { seen = Configured::Instance()->value; }
};
}  // namespace SingletonTestTypes

using SingletonTestTypes::OwnStep;
using SingletonTestTypes::Recorded;

TEST(Singleton, SecondInstanceAtSceneStartDestroysItsOwnObject) {
  Platform::Engine engine;
  Platform::Scene* scene = engine.activeScene();
  scene->BeginBuild();
  Platform::GameObject* first = scene->CreateGameObject("first");
  Recorded* a = first->AddComponent<Recorded>();
  Platform::GameObject* second = scene->CreateGameObject("second");
  // A Ref tests false once its object is destroyed, so the checks after EndBuild() need not touch
  // the raw pointers of objects that are gone.
  Platform::Ref<Platform::GameObject> secondRef(second);
  second->AddComponent<Recorded>();
  Platform::GameObject* child = scene->CreateGameObject("child", second->transform());
  Platform::Ref<Platform::GameObject> childRef(child);
  scene->EndBuild();

  EXPECT_FALSE(secondRef) << "the whole object goes, not only the component";
  EXPECT_FALSE(childRef);
  EXPECT_EQ(Recorded::Instance(), a);
  EXPECT_TRUE(Platform::IsAlive(first));
}

TEST(Singleton, InstanceCreatesAnObjectNamedAfterTheClass) {
  Platform::Engine engine;
  Recorded* created = Recorded::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject()->name(), "Recorded");
  EXPECT_EQ(created->awakeCount, 1);
  EXPECT_FALSE(created->dontDestroy);
  EXPECT_EQ(Recorded::Instance(), created);
  EXPECT_EQ(engine.FindAll<Recorded>().size(), 1u);
}

// Instance() has already handed the object out when EndBuild() runs. The instance must not take
// itself for a duplicate at that point and destroy its own object.
TEST(Singleton, InstanceCreatedDuringASceneBuildKeepsItself) {
  Platform::Engine engine;
  Platform::Scene* scene = engine.activeScene();
  scene->BeginBuild();
  Recorded* created = Recorded::Instance();
  scene->EndBuild();
  EXPECT_TRUE(Platform::IsAlive(created));
  EXPECT_EQ(Recorded::Instance(), created);
}

TEST(Singleton, AfterDestructionInstanceFindsOrCreatesAnother) {
  Platform::Engine engine;
  Recorded* first = Recorded::Instance();
  engine.DestroyImmediate(first->gameObject());
  // The destroyed instance must not be handed out again. Nothing else in the scene has the
  // component, so a new object is made.
  Recorded* second = Recorded::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_TRUE(Platform::IsAlive(second));

  // A live one in the scene is found rather than created.
  engine.DestroyImmediate(second->gameObject());
  Platform::GameObject* holder = Platform::CreateGameObject("holder");
  Recorded* placed = holder->AddComponent<Recorded>();
  EXPECT_EQ(Recorded::Instance(), placed);
}

TEST(Singleton, OwnCreationStepIsFoundByTheFirstAccessAndDestroysNoDuplicate) {
  Platform::Engine engine;
  Platform::Scene* scene = engine.activeScene();
  scene->BeginBuild();
  OwnStep* a = scene->CreateGameObject("a")->AddComponent<OwnStep>();
  OwnStep* b = scene->CreateGameObject("b")->AddComponent<OwnStep>();
  scene->EndBuild();
  EXPECT_TRUE(Platform::IsAlive(a));
  EXPECT_TRUE(Platform::IsAlive(b));
  // With nothing recorded at creation, the first access searches and settles on the one created
  // first.
  EXPECT_EQ(OwnStep::Instance(), a);
}

TEST(Singleton, InactiveComponentsAreNotFound) {
  Platform::Engine engine;
  Platform::GameObject* hidden = Platform::CreateGameObject("hidden");
  hidden->SetActive(false);
  hidden->AddComponent<OwnStep>();
  // The one OwnStep in the scene sits on an inactive object, so the search passes it by and a
  // second is created.
  OwnStep* found = OwnStep::Instance();
  EXPECT_NE(found->gameObject(), hidden);
  EXPECT_EQ(found->gameObject()->name(), "OwnStep");
}

TEST(Singleton, DontDestroyMovesTheRecordedObjectToThePersistentScene) {
  Platform::Engine engine;
  Platform::Scene* scene = engine.activeScene();
  scene->BeginBuild();
  Platform::GameObject* go = scene->CreateGameObject("keeper");
  Recorded* r = go->AddComponent<Recorded>();
  // Set while the build is still open, so that the flag is in place when the scene starts.
  r->dontDestroy = true;
  scene->EndBuild();
  EXPECT_EQ(go->scene(), engine.persistentScene());
  // The keeper now belongs to the persistent scene, so unloading the scene it was built in leaves
  // it alive.
  engine.UnloadScene(scene);
  EXPECT_EQ(Recorded::Instance(), r);
}

TEST(Singleton, DuringASceneChangeTheNewScenesOwnInstanceAnswersAndStays) {
  using SingletonTestTypes::AsksOnDestroy;
  using SingletonTestTypes::Configured;
  for (const bool async : {false, true}) {
    SCOPED_TRACE(async ? "asynchronous load" : "direct load");
    Platform::Engine engine;
    auto& loader = engine.Module<Platform::SceneLoader>();
    // Scene A has no manager of its own: its component's question during
    // the change must not make a bare one that pushes out B's real one.
    loader.registry().Register(0, "A", [](Platform::Scene& s) {
      s.CreateGameObject("asker")->AddComponent<AsksOnDestroy>();
    });
    loader.registry().Register(1, "B", [](Platform::Scene& s) {
      s.CreateGameObject("Configured")->AddComponent<Configured>()->value = 42;
    });
    // Scene C has its own, which stays recorded until B replaces it.
    loader.registry().Register(2, "C", [](Platform::Scene& s) {
      s.CreateGameObject("Configured")->AddComponent<Configured>()->value = 7;
      s.CreateGameObject("asker")->AddComponent<AsksOnDestroy>();
    });
    // Both passes share one engine: the first goes from A to B, the second from B to C and back to
    // B.
    for (int first : {0, 2}) {
      SCOPED_TRACE(first == 0 ? "from a scene without the manager" : "from a scene with its own");
      // Cleared for each pass, so that a 42 left by the previous one cannot satisfy the check
      // below.
      AsksOnDestroy::seen = -1;
      loader.LoadScene(first);
      engine.Tick(1.0f / 60);
      if (async) {
        auto op = loader.LoadSceneAsync(1);
        // Stops after ten frames, so a load that does not finish fails the checks below instead of
        // hanging the test.
        for (int i = 0; i < 10 && !op->isDone(); ++i) engine.Tick(1.0f / 60);
      } else {
        loader.LoadScene(1);
      }
      engine.Tick(1.0f / 60);
      // 42 is B's value. A bare manager would have answered 0 and C's own would have answered 7,
      // so the incoming scene's manager must be the one reached from OnDestroy().
      EXPECT_EQ(AsksOnDestroy::seen, 42);
      EXPECT_EQ(engine.FindAll<Configured>().size(), 1u);
      EXPECT_EQ(Configured::Instance()->value, 42);
    }
  }
}
