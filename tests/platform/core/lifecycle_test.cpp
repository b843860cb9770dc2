/*
 * Compares whole sequences of lifecycle steps with the order components should receive them in.
 * Probes write each step to one log, the tests tick the engine by hand, and the log is cleared
 * wherever earlier steps would blur the comparison. Two rules run through the cases: execution
 * order comes first with creation order breaking ties, and creation steps wait while an object is
 * inactive or its scene or template is still being built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle_probe.h"
#include "platform/core/scene.h"
#include "platform/core/speed_up.h"

namespace Platform {
namespace {

using Testing::Log;
using Testing::Probe;

// Types with their own execution order (the order table is process-wide, so
// each test type is used by this file only).
struct EarlyProbe : Probe {
  using Probe::Probe;
};
struct LateProbe : Probe {
  using Probe::Probe;
};

// Notes, during its creation step, whether another object already exists.
struct Looker : Probe {
  Looker(Log* log, std::string label, std::string lookFor) : Probe(log, std::move(label)), lookFor_(std::move(lookFor)) {}
  void Awake() override {
    Probe::Awake();
    // The || binds tighter than the ?:, so finding either a LateProbe or the named object counts
    // as seeing it. The note lands between this probe's Awake and OnEnable entries.
    log_->push_back(label_ + (FindFirstObjectOfType<LateProbe>() || Engine::Current().FindByName(lookFor_)
                                  ? " sees " + lookFor_
                                  : " misses " + lookFor_));
  }
  std::string lookFor_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Lower numbers run first. Plain probes are given no order here and are expected between these
  // two.
  static void SetUpTestSuite() {
    ExecutionOrder::Set<EarlyProbe>(-100);
    ExecutionOrder::Set<LateProbe>(100);
  }
  Log log;  // outlives the engine: destruction steps are logged too
  Engine engine;
};

TEST_F(LifecycleTest, CreationEnableStartThenUpdate) {
  GameObject* go = CreateGameObject("a");
  go->AddComponent<Probe>(&log, "a");
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));  // at once on an active object
  engine.Tick(0.02f);
  engine.Tick(0.02f);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, StartsRunInExecutionOrderBeforeAnyUpdate) {
  // Made in the reverse of their execution order, so running them in creation order would fail the
  // test.
  CreateGameObject("late")->AddComponent<LateProbe>(&log, "late");
  CreateGameObject("plain")->AddComponent<Probe>(&log, "plain");
  CreateGameObject("early")->AddComponent<EarlyProbe>(&log, "early");
  // Drops the Awake and OnEnable entries, which were written as each component was added.
  log.clear();
  engine.Tick(0.02f);
  EXPECT_EQ(log, (Log{"early.Start", "plain.Start", "late.Start", "early.Update", "plain.Update", "late.Update",
                      "early.LateUpdate", "plain.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedAtItsFirstActivation) {
  struct Case {
    const char* name;
    bool viaParent;
  };
  // Both rounds expect the same log: an object that is active itself but sits under an inactive
  // parent sleeps just as one switched off directly.
  for (const Case c : {Case{"itself inactive", false}, Case{"under an inactive parent", true}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    GameObject* parent = CreateGameObject("parent");
    GameObject* go = CreateGameObject("sleeper", parent->transform());
    GameObject* switchOff = c.viaParent ? parent : go;
    switchOff->SetActive(false);
    Probe* p = go->AddComponent<Probe>(&log, "s");
    // A tick while the object is off must neither create nor start the probe.
    engine.Tick(0.02f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(p->awoken());
    switchOff->SetActive(true);
    EXPECT_EQ(log, (Log{"s.Awake", "s.OnEnable"}));
    engine.Tick(0.02f);
    EXPECT_EQ(log, (Log{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
    switchOff->SetActive(false);
    switchOff->SetActive(true);
    EXPECT_EQ(log.back(), "s.OnEnable");  // the creation step runs once only
    EXPECT_EQ(std::count(log.begin(), log.end(), "s.Awake"), 1);
    // Takes the sleeper along with its parent. Left alive, it would go on writing entries labelled
    // "s" into the next round's log.
    DestroyImmediate(parent);
  }
}

// A behaviour on a hidden object starts when it is shown, and from then on
// is called in its place by order and sequence, among those that ran all
// along, with or without the lists keeping it out until it starts.
TEST_F(LifecycleTest, ABehaviourShownLaterRunsInItsPlace) {
  for (const bool lists : {true, false}) {
    SCOPED_TRACE(lists ? "joins the lists when it starts" : "listed from the first");
    SpeedUp::Find("started-lists")->Set(lists);
    log.clear();
    GameObject* a = CreateGameObject("a");
    a->AddComponent<Probe>(&log, "a");
    GameObject* hidden = CreateGameObject("b");
    hidden->SetActive(false);
    hidden->AddComponent<Probe>(&log, "b");
    hidden->AddComponent<LateProbe>(&log, "late b");
    GameObject* c = CreateGameObject("c");
    c->AddComponent<EarlyProbe>(&log, "early c");
    c->AddComponent<Probe>(&log, "c");
    // Starts the probes of a and c while b is still hidden, so b later has to join components that
    // are already running.
    engine.Tick(0.02f);
    log.clear();
    hidden->SetActive(true);
    engine.Tick(0.02f);
    // Both starts come before any update. Then early c runs at -100, the plain probes a, b and c
    // follow in creation order although b started last, and late b closes at 100.
    EXPECT_EQ(log, (Log{"b.Awake", "b.OnEnable", "late b.Awake", "late b.OnEnable", "b.Start", "late b.Start",
                        "early c.Update", "a.Update", "b.Update", "c.Update", "late b.Update", "early c.LateUpdate",
                        "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "late b.LateUpdate"}));
    for (GameObject* go : {a, hidden, c}) DestroyImmediate(go);
  }
  // The last round leaves the switch off, and it is not part of the fixture's engine, so it is put
  // back on for the tests that follow.
  SpeedUp::SetAll(true);
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrStarted) {
  GameObject* go = CreateGameObject("a");
  go->SetActive(false);
  Probe* p = go->AddComponent<Probe>(&log, "a");
  // This must come while the object is still inactive: on an active one, AddComponent would
  // already have run OnEnable.
  p->SetEnabled(false);
  go->SetActive(true);
  engine.Tick(0.02f);
  EXPECT_EQ(log, (Log{"a.Awake"}));
  p->SetEnabled(true);
  engine.Tick(0.02f);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneBuildDefersCreationToTheEndInExecutionOrder) {
  Scene* scene = engine.activeScene();
  scene->BeginBuild();
  // The object looked for is created last, so the looker can only see it if its Awake waits for
  // EndBuild.
  CreateGameObject("first")->AddComponent<Looker>(&log, "looker", "last");
  CreateGameObject("plain")->AddComponent<Probe>(&log, "plain");
  CreateGameObject("late")->AddComponent<LateProbe>(&log, "late");
  CreateGameObject("early")->AddComponent<EarlyProbe>(&log, "early");
  CreateGameObject("last");
  EXPECT_TRUE(log.empty());
  scene->EndBuild();
  // Each component gets Awake and OnEnable together before the next one's turn. The looker and the
  // plain probe have no order of their own, so they keep their creation order.
  EXPECT_EQ(log, (Log{"early.Awake", "early.OnEnable", "looker.Awake", "looker sees last", "looker.OnEnable",
                      "plain.Awake", "plain.OnEnable", "late.Awake", "late.OnEnable"}));
}

TEST_F(LifecycleTest, InstantiateBuildsTheWholeTemplateBeforeCreation) {
  Template coin{"coin", [this](GameObject& root) {
                  // The root's looker is added before the child exists, so "sees" proves that
                  // Awake waited for the whole function. The child still wakes first, because its
                  // order is -100.
                  root.AddComponent<Looker>(&log, "root", "coin/child");
                  GameObject* child = CreateGameObject("coin/child", root.transform());
                  child->AddComponent<EarlyProbe>(&log, "child");
                }};
  GameObject* go = Instantiate(coin);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(log, (Log{"child.Awake", "child.OnEnable", "root.Awake", "root sees coin/child", "root.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Probe {
    using Probe::Probe;
    void Update() override {
      Probe::Update();
      // The guard keeps this to one new probe; without it each further update would add another.
      if (!spawned) spawned = gameObject()->AddComponent<Probe>(log_, "spawned");
    }
    Probe* spawned = nullptr;
  };
  CreateGameObject("s")->AddComponent<Spawner>(&log, "spawner");
  // The probe is added during this tick, and clearing the log afterwards leaves only what the next
  // frame does.
  engine.Tick(0.02f);
  log.clear();
  engine.Tick(0.02f);
  // The new probe's Start comes ahead of all updates in the frame, even that of the spawner, which
  // was created before it.
  EXPECT_EQ(log, (Log{"spawned.Start", "spawner.Update", "spawned.Update", "spawner.LateUpdate", "spawned.LateUpdate"}));
}

}  // namespace
}  // namespace Platform
