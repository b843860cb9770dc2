#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle_probe.h"
#include "platform/core/scene.h"
#include "platform/core/speed_up.h"

namespace Platform {
namespace {

using Testing::Log;
using Testing::Probe;

// A probe with play state of its own, which the template's reset puts back.
struct Counter : Probe {
  using Probe::Probe;
  int hits = 0;
};

// Copies of a template with a reset are kept when destroyed and taken again.
class KeptCopiesTest : public ::testing::Test {
 protected:
  Template Kept(std::string label = "root") {
    return {"kept",
            [this, label](GameObject& root) {
              root.AddComponent<Counter>(&log, label);
              GameObject* child = CreateGameObject("child", root.transform());
              child->transform()->SetLocalPosition({1, 2, 3});
              child->transform()->SetLocalEulerAngles({0, 0, 35});
              child->AddComponent<Probe>(&log, "child")->SetEnabled(false);
              GameObject* hidden = CreateGameObject("hidden", root.transform());
              hidden->AddComponent<Probe>(&log, "hidden");
              hidden->SetActive(false);
            },
            [this](GameObject& root) {
              root.GetComponent<Counter>()->hits = 0;
              ++resets;
            }};
  }
  Scene& scene() { return *engine.activeScene(); }
  GameObject* Child(GameObject* root, size_t i) { return root->transform()->GetChild(i)->gameObject(); }
  void Retire(GameObject* root) {
    Destroy(root);
    engine.Tick(0.02f);
  }

  Log log;
  int resets = 0;
  Engine engine;
};

TEST_F(KeptCopiesTest, ADestroyedCopyComesBackAsBuiltAndWakesAsANewOne) {
  const Template t = Kept();
  GameObject* first = scene().Instantiate(t);
  engine.Tick(0.02f);
  const Log fresh = log;
  const uint64_t oldId = first->GetInstanceID();
  Ref<Counter> oldHandle = first->GetComponent<Counter>();
  first->GetComponent<Counter>()->hits = 7;
  first->AddComponent<Probe>(&log, "added");
  GameObject* child = Child(first, 0);
  child->transform()->SetLocalPosition({9, 9, 9});
  child->transform()->SetLocalEulerAngles({10, 20, 30});
  child->SetLayer(4);
  Child(first, 1)->SetActive(true);
  oldHandle = nullptr;  // only the copy itself may hold its objects to come back
  log.clear();
  Retire(first);
  EXPECT_EQ(scene().keptWaiting(), 1u);
  EXPECT_EQ(scene().objects().size(), 0u);
  EXPECT_NE(std::find(log.begin(), log.end(), "root.OnDestroy"), log.end());  // destroyed as any other

  log.clear();
  GameObject* again = scene().Instantiate(t);
  engine.Tick(0.02f);
  EXPECT_EQ(again, first);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(log, fresh);  // the same steps in the same order as the first build
  EXPECT_GT(again->GetInstanceID(), oldId);
  EXPECT_EQ(again->components().size(), 1u);  // what was added in play went with it
  EXPECT_EQ(again->GetComponent<Counter>()->hits, 0);
  GameObject* child2 = Child(again, 0);
  EXPECT_EQ(child2->layer(), 0);
  EXPECT_FALSE(child2->GetComponent<Probe>()->enabled());
  EXPECT_FALSE(Child(again, 1)->activeSelf());
  EXPECT_EQ(child2->transform()->localPosition(), Vector3(1, 2, 3));
  Transform reference(nullptr);
  reference.SetLocalEulerAngles({0, 0, 35});
  EXPECT_EQ(child2->transform()->localRotation(), reference.localRotation());
  EXPECT_EQ(scene().objects().size(), 3u);
  EXPECT_EQ(scene().keptWaiting(), 0u);
}

TEST_F(KeptCopiesTest, AHandleFromOutsideKeepsTheCopyWaiting) {
  const Template t = Kept();
  GameObject* first = scene().Instantiate(t);
  Ref<GameObject> outside = Child(first, 0);
  Retire(first);
  EXPECT_FALSE(outside);  // reads null as for any destroyed object
  GameObject* second = scene().Instantiate(t);
  EXPECT_NE(second, first);
  EXPECT_FALSE(outside);  // and stays null: that copy did not come back
  EXPECT_EQ(resets, 0);
  outside = nullptr;
  EXPECT_EQ(scene().Instantiate(t), first);
}

TEST_F(KeptCopiesTest, ACopyThatLostAComponentIsFreedNotKept) {
  const Template t = Kept();
  GameObject* first = scene().Instantiate(t);
  engine.DestroyImmediate(Child(first, 1)->GetComponent<Probe>());
  Retire(first);
  EXPECT_EQ(scene().keptWaiting(), 0u);
  EXPECT_NE(scene().Instantiate(t), first);
}

TEST_F(KeptCopiesTest, AReusedCopyUpdatesInTheOrderOfANewOne) {
  GameObject* a = scene().Instantiate(Kept("a"));
  scene().Instantiate(Kept("b"));
  Retire(a);
  ASSERT_EQ(scene().Instantiate(Kept("c")), a);  // the kept copy, still labelled "a"
  engine.Tick(0.02f);
  log.clear();
  engine.Tick(0.02f);
  // b was made before the copy came back: it runs first, as before a new one.
  EXPECT_EQ(log, (Log{"b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"}));
}

// A Handle is weaker than a Ref: it reads null from the destruction on,
// does not keep the copy waiting, and a handle of the old coin stays null
// when the copy comes back as a new one.
TEST_F(KeptCopiesTest, AHandleReadsNullOnceDestroyedAndStaysSoWhenTheCopyComesBack) {
  const Template t = Kept();
  GameObject* first = scene().Instantiate(t);
  const Handle<GameObject> old = Child(first, 0);
  const Handle<Counter> oldCounter = first->GetComponent<Counter>();
  EXPECT_EQ(old.get(), Child(first, 0));
  EXPECT_EQ(oldCounter.get(), first->GetComponent<Counter>());
  Retire(first);
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_EQ(oldCounter.get(), nullptr);
  EXPECT_EQ(scene().keptWaiting(), 1u);  // the handles did not keep it from its pool
  GameObject* again = scene().Instantiate(t);
  EXPECT_EQ(again, first);
  EXPECT_FALSE(old);
  EXPECT_FALSE(oldCounter);
  const Handle<GameObject> fresh = Child(again, 0);
  EXPECT_EQ(fresh.get(), Child(again, 0));
  DestroyImmediate(again);
  EXPECT_FALSE(fresh);
  EXPECT_FALSE(Handle<GameObject>());
}

struct FirstProbe : Probe {
  using Probe::Probe;
};
struct LastProbe : Probe {
  using Probe::Probe;
};

// A copy taken again wakes its components by execution order, then in
// creation order, across its objects, as its first build did.
TEST_F(KeptCopiesTest, AReusedCopyWakesInExecutionOrder) {
  ExecutionOrder::Set<FirstProbe>(-50);
  ExecutionOrder::Set<LastProbe>(50);
  const Template t{"ordered",
                   [this](GameObject& root) {
                     root.AddComponent<LastProbe>(&log, "root last");
                     root.AddComponent<Probe>(&log, "root");
                     GameObject* child = CreateGameObject("child", root.transform());
                     child->AddComponent<Probe>(&log, "child");
                     child->AddComponent<FirstProbe>(&log, "child first");
                     child->AddComponent<LastProbe>(&log, "child last");
                   },
                   [](GameObject&) {}};
  GameObject* first = scene().Instantiate(t);
  const Log fresh = log;
  EXPECT_EQ(fresh.front(), "child first.Awake");
  Retire(first);
  log.clear();
  ASSERT_EQ(scene().Instantiate(t), first);
  EXPECT_EQ(log, fresh);
  ExecutionOrder::Set<FirstProbe>(0);
  ExecutionOrder::Set<LastProbe>(0);
}

// A copy whose objects were moved about in play, or that held objects of
// its own and of another copy when it went, comes back as built: only the
// built objects, under their built parents, in creation order.
TEST_F(KeptCopiesTest, ACopyRearrangedInPlayComesBackAsBuilt) {
  const Template other{"other", [](GameObject&) {}, [](GameObject&) {}};
  const auto shape = [this](GameObject* root) {
    std::string out;
    for (Transform* c : root->transform()->children())
      out += c->gameObject()->name() + "(" + std::to_string(c->childCount()) + ") ";
    return out;
  };
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "links kept" : "links taken apart");
    SpeedUp::Find("kept-links")->Set(links);
    const Template t = Kept();
    GameObject* first = scene().Instantiate(t);
    const std::string built = shape(first);
    Child(first, 1)->transform()->SetAsFirstSibling();
    Retire(first);
    GameObject* again = scene().Instantiate(t);
    ASSERT_EQ(again, first);
    EXPECT_EQ(shape(again), built);
    Child(again, 1)->transform()->SetParent(Child(again, 0)->transform(), false);
    CreateGameObject("extra", Child(again, 0)->transform());
    scene().Instantiate(other, Child(again, 0)->transform());
    Retire(again);
    GameObject* third = scene().Instantiate(t);
    ASSERT_EQ(third, first);
    EXPECT_EQ(shape(third), built);
    EXPECT_NE(scene().Instantiate(other), nullptr);
    DestroyImmediate(third);
    engine.Tick(0.02f);
  }
  SpeedUp::SetAll(true);
}

// The destroyed leave the list however and in whatever order they went, and
// their places may stay empty for a while: every look-up sees the living in
// creation order all the same, kept copies coming back at its end.
TEST(SceneListTest, TheLivingKeepTheirOrderAsObjectsComeAndGo) {
  std::vector<std::string> seen[2];
  for (const bool marked : {true, false}) {
    SpeedUp::Find("dead-list")->Set(marked);
    std::vector<std::string>& out = seen[marked ? 0 : 1];
    Engine engine;
    Scene& scene = *engine.activeScene();
    int made = 0;
    const Template kept{"kept",
                        [&made](GameObject& root) {
                          root.SetName("kept" + std::to_string(made++));
                          CreateGameObject("part", root.transform());
                          CreateGameObject("part", root.transform());
                        },
                        [](GameObject&) {}};
    std::mt19937 pick(7);
    for (int frame = 0; frame < 60; ++frame) {
      for (int i = 0; i < 6; ++i) scene.CreateGameObject("o" + std::to_string(made++));
      if (frame % 3 == 0) scene.Instantiate(kept)->SetName("again" + std::to_string(made++));
      std::vector<GameObject*> living;
      for (auto& go : scene.objects())
        if (go->IsAlive() && !go->transform()->parent()) living.push_back(go.get());
      // In no order, some at once and some at the end of the frame.
      std::shuffle(living.begin(), living.end(), pick);
      for (size_t i = 0; i < living.size() / 3; ++i) {
        if (i % 2) {
          DestroyImmediate(living[i]);
        } else {
          Destroy(living[i]);
        }
      }
      engine.Tick(0.02f);
      std::string names = std::to_string(scene.objects().size()) + ":";
      for (auto& go : scene.objects()) names += " " + go->name();
      out.push_back(names);
      GameObject* found = scene.FindByName("part");
      out.push_back(found ? found->transform()->parent()->gameObject()->name() : "none");
    }
  }
  SpeedUp::SetAll(true);
  EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace
}  // namespace Platform
