/*
 * Moves, disables, destroys and reconfigures overlapping colliders and checks which Enter, Stay
 * and Exit messages each side logs. Usually a test moves the ball into the zone, steps once so
 * that the pair forms, makes its change and steps again; messages arrive during steps, so the logs
 * are read afterwards. The later tests repeat the same changes with a named SpeedUp switched on
 * and off and expect identical results. Those switches outlive each Engine, so the tests turn them
 * back on at the end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "physics_test_helpers.h"
#include "platform/core/speed_up.h"
#include "platform/physics/physics_world.h"

namespace {
using namespace PhysicsTest;

// A trigger zone and a kinematic ball beside it.
struct TriggerScene {
  // The engine comes first because the members below are created in order and need it. The zone
  // spans -1 to 1 on each axis, so a ball of radius 0.5 at x = 5 starts well clear of it.
  Engine engine;
  GameObject* zone = MakeBox("Zone", {0, 0, 0}, Vector3(2), true);
  GameObject* ball = MakeSphere("Ball", {5, 0, 0}, 0.5f);
  Recorder* zoneLog = zone->AddComponent<Recorder>();
  Recorder* ballLog = ball->AddComponent<Recorder>();
  Rigidbody* body = AddBody(ball, true);

  // The ball then spans x from 0 to 1, fully inside the zone. Nothing is reported until the next
  // step.
  void MoveBallIn() { ball->transform()->SetPosition({0.5f, 0, 0}); }
};
// The scene is kept apart from the fixture so that tests with several cases can build a fresh one
// for each.
struct PhysicsTriggers : ::testing::Test, TriggerScene {};
}  // namespace

TEST_F(PhysicsTriggers, EnterOnceThenStayOnBothObjects) {
  MoveBallIn();
  Steps(engine, 3);
  // The first of the three steps gives Enter and each later one gives Stay. Each log names the
  // opposite object.
  EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"Enter:Ball", "Stay:Ball", "Stay:Ball"}));
  EXPECT_EQ(ballLog->log, (std::vector<std::string>{"Enter:Zone", "Stay:Zone", "Stay:Zone"}));
}

TEST_F(PhysicsTriggers, ExitWhenTheBodyLeaves) {
  MoveBallIn();
  Steps(engine, 1);
  ball->transform()->SetPosition({5, 0, 0});
  // The second step shows that Exit is not repeated once the pair has ended.
  Steps(engine, 2);
  EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"Enter:Ball", "Exit:Ball"}));
  EXPECT_EQ(ballLog->Count("Exit:Zone"), 1);
}

TEST_F(PhysicsTriggers, KinematicMovePositionEntersAtTheNextStep) {
  body->MovePosition({0.5f, 0, 0});
  EXPECT_EQ(ball->transform()->position().x, 5.0f);  // not before the step
  Steps(engine, 1);
  EXPECT_EQ(ball->transform()->position().x, 0.5f);
  EXPECT_EQ(zoneLog->Count("Enter:Ball"), 1);
  EXPECT_EQ(ball->transform()->position().y, 0.0f);  // kinematic bodies do not fall
}

TEST_F(PhysicsTriggers, DisablingEitherColliderSendsExitOnce) {
  // Both rounds share one scene, so each has to end with the collider enabled and the ball
  // outside.
  for (bool disableZone : {true, false}) {
    SCOPED_TRACE(disableZone ? "zone disabled" : "ball disabled");
    MoveBallIn();
    Steps(engine, 1);
    // Dropping the Enter entries leaves just what disabling the collider causes.
    zoneLog->log.clear();
    ballLog->log.clear();
    Collider* c = (disableZone ? zone : ball)->GetComponent<Collider>();
    c->SetEnabled(false);
    Steps(engine, 2);
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"Exit:Ball"}));
    // Disabling a collider leaves its object active, so both sides hear the exit, unlike when the
    // whole object is deactivated.
    EXPECT_EQ(ballLog->log, (std::vector<std::string>{"Exit:Zone"}));
    c->SetEnabled(true);
    // The ball moves away before the step, so the re-enabled collider forms no pair that would
    // carry over into the next round.
    ball->transform()->SetPosition({5, 0, 0});
    Steps(engine, 1);
  }
}

TEST_F(PhysicsTriggers, DeactivatedObjectGetsNothingButTheOtherGetsExit) {
  MoveBallIn();
  Steps(engine, 1);
  ball->SetActive(false);
  Steps(engine, 1);
  EXPECT_EQ(zoneLog->Count("Exit:Ball"), 1);
  EXPECT_EQ(ballLog->Count("Exit:Zone"), 0);
}

TEST_F(PhysicsTriggers, DestroyedObjectSendsExitToTheOtherOnly) {
  MoveBallIn();
  Steps(engine, 1);
  DestroyImmediate(ball);
  Steps(engine, 1);
  // Only the zone's log is read, since ballLog belonged to the destroyed object.
  EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"Enter:Ball", "Exit:Ball"}));
}

TEST_F(PhysicsTriggers, NoMessagesWithoutABody) {
  // Neither object has a body after this, so their overlap produces no messages.
  engine.DestroyImmediate(body);
  MoveBallIn();
  Steps(engine, 2);
  EXPECT_TRUE(zoneLog->log.empty());
}

TEST_F(PhysicsTriggers, RemovingTheBodyEndsThePair) {
  MoveBallIn();
  Steps(engine, 1);
  Destroy(body);  // gone at the end of the next frame
  // The body is still there during the first step, which gives Stay; the second step finds it gone
  // and gives Exit.
  Steps(engine, 2);
  EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"Enter:Ball", "Stay:Ball", "Exit:Ball"}));
}

TEST_F(PhysicsTriggers, IgnoredLayerPairsNeverTrigger) {
  ball->SetLayer(9);
  // The zone was never given a layer and counts as layer 0, so this rule covers the pair.
  engine.Module<PhysicsWorld>().IgnoreLayerCollision(9, 0);
  MoveBallIn();
  Steps(engine, 2);
  EXPECT_TRUE(zoneLog->log.empty());
}

TEST_F(PhysicsTriggers, DisabledRecorderStillHearsTheTrigger) {
  // Disabling a component does not stop physics messages from reaching it.
  zoneLog->SetEnabled(false);
  MoveBallIn();
  Steps(engine, 1);
  EXPECT_EQ(zoneLog->Count("Enter:Ball"), 1);
}

namespace {
// Destroys whatever enters, the way a collector removes coins.
class Destroyer : public Component {
 public:
  bool immediate = false;
  // The whole object goes, not just its collider, and in immediate mode this happens while the
  // step is still delivering messages.
  void OnTriggerEnter(Collider* other) override {
    if (immediate) {
      DestroyImmediate(other->gameObject());
    } else {
      Destroy(other->gameObject());
    }
  }
};
}  // namespace

TEST_F(PhysicsTriggers, CallbackThatDestroysTheOther) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    // Each round has its own engine beside the fixture's. The objects made below belong to it,
    // since stepping e alone drives them, and the log starts empty.
    Engine e;
    GameObject* z = MakeBox("Zone", {0, 0, 0}, Vector3(2), true);
    z->AddComponent<Destroyer>()->immediate = immediate;
    auto* log = z->AddComponent<Recorder>();
    // Two balls so that the snapshot holds messages for a destroyed object.
    for (const char* name : {"A", "B"}) {
      GameObject* b = MakeSphere(name, {0.5f, 0, 0}, 0.5f);
      AddBody(b, true);
    }
    Steps(e, 3);
    EXPECT_EQ(log->Count("Exit:A"), 1);
    EXPECT_EQ(log->Count("Exit:B"), 1);
    // Both ways of destroying remove the balls before the second step, so no pair lives long
    // enough to give a Stay.
    EXPECT_EQ(log->Count("Stay:A") + log->Count("Stay:B"), 0);
    EXPECT_EQ(e.FindByName("A"), nullptr);
    EXPECT_EQ(e.FindByName("B"), nullptr);
  }
}

namespace {
// Turns its own object off when it touches anything.
class SelfDisabler : public Component {
 public:
  void OnTriggerEnter(Collider*) override { gameObject()->SetActive(false); }
};
}  // namespace

TEST_F(PhysicsTriggers, CallbackThatDeactivatesItselfMidStep) {
  ball->AddComponent<SelfDisabler>();
  // This box spans x from 0 to 1, so the ball at 0.5 touches both triggers in the same step.
  GameObject* second = MakeBox("Second", {0.5f, 0, 0}, Vector3(1), true);
  auto* secondLog = second->AddComponent<Recorder>();
  MoveBallIn();
  Steps(engine, 2);
  // The ball left during its first message: that zone hears the exit, the
  // other zone never heard of the ball at all.
  EXPECT_EQ(zoneLog->Count("Exit:Ball") + secondLog->Count("Exit:Ball"), 1);
  // An exit may be heard only where an enter was heard before.
  EXPECT_EQ(zoneLog->Count("Exit:Ball") + secondLog->Count("Exit:Ball"),
            zoneLog->Count("Enter:Ball") + secondLog->Count("Enter:Ball"));
  // The zone and the second box remain; the inactive ball no longer counts.
  EXPECT_EQ(engine.Module<PhysicsWorld>().colliderCount(), 2u);
}

TEST_F(PhysicsTriggers, TriggerOnAChildMovesWithTheParentBody) {
  GameObject* parent = CreateGameObject("Parent");
  parent->transform()->SetPosition({-5, 0, 0});
  GameObject* part = MakeBox("Part", {-5, 0, 0}, Vector3(0.5f), true);
  // The part keeps its world position, so its local position becomes 0. It then follows the parent
  // to (0, 0, 10), right onto the wall.
  part->transform()->SetParent(parent->transform());
  auto* partLog = part->AddComponent<Recorder>();
  AddBody(parent, true);
  // The part has no body of its own and takes the one on its parent.
  EXPECT_EQ(part->GetComponent<Collider>()->attachedRigidbody(), parent->GetComponent<Rigidbody>());
  GameObject* wall = MakeBox("Wall", {0, 0, 10}, Vector3(1));
  parent->transform()->SetPosition({0, 0, 10});
  Steps(engine, 1);
  EXPECT_EQ(partLog->Count("Enter:Wall"), 1);
  (void)wall;
}

// A collider on a child of its body's transform is placed from the body's
// matrix while its own transform goes unread, and so tells the world
// nothing of its own changes: a change of its local values or of its parent
// after the body has moved it for a while must still be seen.
TEST(PhysicsTriggersFollowers, OwnChangesOfAChildMovedByItsBodyAreSeen) {
  const struct {
    const char* what;
    std::function<void(GameObject* parent, GameObject* part)> change;
  } cases[] = {
      {"moved on its own", [](GameObject*, GameObject* part) { part->transform()->SetLocalPosition({5, 0, 0}); }},
      {"moved with its parent",
       [](GameObject* parent, GameObject* part) {
         // The parent at -4 plus a local 4 puts the part at x = 0, so the parent's move and the
         // part's own change have to be combined.
         parent->transform()->SetPosition({-4, 0, 0});
         part->transform()->SetLocalPosition({4, 0, 0});
       }},
      {"turned on its own", [](GameObject*, GameObject* part) { part->transform()->SetLocalEulerAngles({0, 0, 90}); }},
      {"scaled on its own", [](GameObject*, GameObject* part) { part->transform()->SetLocalScale({20, 1, 1}); }},
      {"put under another parent",
       [](GameObject*, GameObject* part) {
         GameObject* holder = CreateGameObject("Holder");
         holder->transform()->SetPosition({-5, 0, 0});
         // Passing false keeps the local position of 0, so the part first lands at the holder's x
         // = -5, outside the zone. Only the holder's move afterwards brings it to 0.
         part->transform()->SetParent(holder->transform(), false);
         holder->transform()->SetPosition({0, 0, 0});
       }},
  };
  SpeedUp* followers = SpeedUp::Find("followers");
  ASSERT_NE(followers, nullptr);
  // Each case has to give the same result with the switch on and off.
  for (bool on : {true, false}) {
    followers->Set(on);
    for (auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (on ? "" : ", every child read"));
      Engine engine;
      MakeBox("Zone", {0, 0, 0}, Vector3(2), true);
      GameObject* parent = CreateGameObject("Parent");
      parent->transform()->SetPosition({-5, 0, 0});
      // Long and upright: it reaches the zone once turned or stretched.
      GameObject* part = MakeBox("Part", {-5, 0, 0}, {0.5f, 12, 0.5f});
      part->transform()->SetParent(parent->transform());
      auto* partLog = part->AddComponent<Recorder>();
      AddBody(parent, true);
      // These steps let the body carry the part for a while, so that the change below meets an
      // established state. The part spans x from -5.25 to -4.75 throughout and stays clear of the
      // zone, which begins at -1.
      for (int i = 0; i < 3; ++i) {
        parent->transform()->SetPosition({-5, static_cast<float>(i), 0});
        Steps(engine, 1);
      }
      // Back to the starting height, so that the numbers in each case hold: turned by 90 degrees
      // the part spans x from -11 to 1, and scaled by 20 it spans -10 to 0.
      parent->transform()->SetPosition({-5, 0, 0});
      Steps(engine, 1);
      c.change(parent, part);
      Steps(engine, 1);
      // One Enter shows that the change was seen in the very next step, and that nothing touched
      // the zone before.
      EXPECT_EQ(partLog->Count("Enter:Zone"), 1);
    }
  }
  // The checks in the loops are EXPECTs, which do not return early, so a failed case still gets
  // here and later tests find the switch on.
  followers->Set(true);
}

// Neither collider moves, so the pair keeps last step's answer only until
// something else that decides it changes; undoing the change enters again.
TEST(PhysicsTriggersStill, PairsFollowChangedRules) {
  const struct {
    const char* what;
    std::function<void(TriggerScene&)> change, undo;
  } cases[] = {
      {"ignored layers",
       [](TriggerScene& t) {
         // The undo lifts the rule and leaves the ball in layer 9, so the rule alone decides the
         // second Enter.
         t.ball->SetLayer(9);
         t.engine.Module<PhysicsWorld>().IgnoreLayerCollision(9, 0);
       },
       [](TriggerScene& t) { t.engine.Module<PhysicsWorld>().IgnoreLayerCollision(9, 0, false); }},
      {"layer of one side",
       [](TriggerScene& t) {
         // The rule comes first and has no effect while the ball is in layer 0, so here the change
         // of layer is what ends the pair.
         t.engine.Module<PhysicsWorld>().IgnoreLayerCollision(9, 0);
         t.ball->SetLayer(9);
       },
       [](TriggerScene& t) { t.ball->SetLayer(0); }},
      {"trigger turned solid", [](TriggerScene& t) { t.zone->GetComponent<BoxCollider>()->SetIsTrigger(false); },
       [](TriggerScene& t) { t.zone->GetComponent<BoxCollider>()->SetIsTrigger(true); }},
      {"shape moved off its object", [](TriggerScene& t) { t.zone->GetComponent<BoxCollider>()->SetCenter({-3, 0, 0}); },
       [](TriggerScene& t) { t.zone->GetComponent<BoxCollider>()->SetCenter({0, 0, 0}); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh engine for each case also drops the layer rules set by the one before.
    TriggerScene t;
    t.MoveBallIn();
    Steps(t.engine, 2);
    // Every change ends the overlap or the trigger pair while the ball stays put. With its center
    // at -3, for example, the zone's box spans x from -4 to -2 and the ball starts at 0.
    c.change(t);
    Steps(t.engine, 2);
    c.undo(t);
    Steps(t.engine, 2);
    // Each pair of steps adds its part: Enter and Stay, then a single Exit followed by silence,
    // then Enter and Stay again.
    EXPECT_EQ(t.zoneLog->log,
              (std::vector<std::string>{"Enter:Ball", "Stay:Ball", "Exit:Ball", "Enter:Ball", "Stay:Ball"}));
  }
}

// The world looks again only at colliders whose transform was marked: a move
// that reaches a collider through its parent, or through a transform it
// shares with another collider, must still be seen, with or without the list.
TEST(PhysicsTriggersStill, MovesThroughParentsAndSharedTransformsAreSeen) {
  const struct {
    const char* what;
    std::function<void(TriggerScene&)> change;
  } cases[] = {
      {"parent moved",
       [](TriggerScene& t) {
         GameObject* holder = CreateGameObject("Holder");
         t.zone->transform()->SetParent(holder->transform());
         // This step takes in the new parent, so that the holder's move is the only news left for
         // the next one.
         Steps(t.engine, 1);
         holder->transform()->SetPosition({0, 0, 20});
       }},
      {"second collider on the object removed",
       [](TriggerScene& t) {
         // Both colliders now share one transform. Removing the second must not stop the first
         // from noticing later moves.
         auto* second = t.zone->AddComponent<BoxCollider>();
         Steps(t.engine, 1);
         t.engine.DestroyImmediate(second);
         t.zone->transform()->SetPosition({0, 0, 20});
       }},
      {"first collider on the object removed",
       [](TriggerScene& t) {
         auto* first = t.zone->GetComponent<BoxCollider>();
         // The added box has to be a trigger as well, since it alone can pair with the ball once
         // the first is gone.
         t.zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
         Steps(t.engine, 1);
         // The surviving collider is the one added later, the reverse of the case above.
         t.engine.DestroyImmediate(first);
         t.zone->transform()->SetPosition({0, 0, 20});
       }},
  };
  SpeedUp* list = SpeedUp::Find("moved");
  ASSERT_NE(list, nullptr);
  // With the list off, the same moves have to be found by looking at every collider.
  for (bool on : {true, false}) {
    list->Set(on);
    for (auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (on ? "" : ", every collider looked at"));
      TriggerScene t;
      t.MoveBallIn();
      Steps(t.engine, 1);
      c.change(t);
      Steps(t.engine, 2);
      // The counts are compared with each other and not with 1, because a second trigger on the
      // zone can add an Enter and Exit of its own under the same name.
      EXPECT_EQ(t.ballLog->Count("Exit:Zone"), t.ballLog->Count("Enter:Zone"));
      // The zone is now at z = 20, far from the ball, so no pair may be left over from its old
      // place.
      EXPECT_TRUE(t.engine.Module<PhysicsWorld>().triggerPairs().empty());
    }
  }
  // The switch is shared beyond this test's engines, so it is left on for the tests that follow.
  list->Set(true);
}
