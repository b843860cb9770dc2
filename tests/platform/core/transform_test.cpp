/*
 * Checks world and local placement through parents, and that the transform speed-ups change no bit
 * of the results read here. The speed-up tests share one shape: a table of steps is played with
 * the switches off, then on a new engine with them on, and what is read after the steps is
 * recorded. The two records are matched by index and compared as raw bytes, so both plays must
 * read the same things in the same order. The switches outlive the engines, and each of these
 * tests turns all of them on before it compares.
 */
#include "platform/core/transform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/speed_up.h"

namespace {

using Platform::Vector3;

// The tolerance is an absolute 1e-4 on each component, which leaves room for the rounding of
// turns. It takes 0 and -0 as equal, so the speed-up tests use SameBits instead.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class TransformTest : public ::testing::Test {
 protected:
  // Members are initialised in this order: the engine has to exist before the objects are created,
  // and parent_ before child_, whose initialiser uses it.
  Platform::Engine engine_;
  Platform::Transform* parent_ = Platform::CreateGameObject("parent")->transform();
  Platform::Transform* child_ = Platform::CreateGameObject("child", parent_)->transform();
};

TEST_F(TransformTest, WorldValuesFollowTheParentsPlacement) {
  parent_->SetLocalPosition({1, 0, 0});
  parent_->SetLocalEulerAngles({0, 90, 0});  // +z turns to +x
  parent_->SetLocalScale({2, 2, 2});
  child_->SetLocalPosition({0, 0, 1});
  // The local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's (1,
  // 0, 0), which gives x 3.
  ExpectNear(child_->position(), {3, 0, 0}, "position through turn and scale");
  ExpectNear(child_->forward(), {1, 0, 0}, "forward turns with the parent");
  ExpectNear(child_->InverseTransformPoint({3, 0, 0}), {0, 0, 0}, "the child's own origin");
  // The cached inverse follows a later move of the parent.
  parent_->SetLocalPosition({5, 0, 0});
  ExpectNear(child_->position(), {7, 0, 0}, "after the parent moved");
  // The way back undoes the steps in reverse: (7, 0, 0) less (5, 0, 0) is (2, 0, 0), turned back
  // (0, 0, 2), halved (0, 0, 1).
  ExpectNear(parent_->InverseTransformPoint({7, 0, 0}), {0, 0, 1}, "inverse after the move");
  // Seen from the parent this point is 4 up. The turn about y leaves that alone and the scale of 2
  // halves it, so the local y is 2.
  child_->SetPosition({5, 4, 0});
  ExpectNear(child_->localPosition(), {0, 2, 0}, "a world position set through the parent");
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPlacement) {
  parent_->SetLocalPosition({0, 10, 0});
  auto* other = Platform::CreateGameObject("other")->transform();
  other->SetLocalPosition({2, 0, 0});
  other->SetLocalEulerAngles({0, 0, 90});

  child_->SetLocalPosition({1, 0, 0});
  // With true the world placement is kept and the local values are worked out anew; with false,
  // further down, it is the other way round.
  child_->SetParent(other, true);
  ExpectNear(child_->position(), {1, 10, 0}, "kept in the world");
  // Under `other` (at x 2, turned 90 degrees about z) that world point is local (10, 1, 0).
  ExpectNear(child_->localPosition(), {10, 1, 0}, "local values under the turned parent");
  child_->SetParent(parent_, false);
  ExpectNear(child_->localPosition(), {10, 1, 0}, "local values kept from the last parent");
  // The parent only shifts by 10 in y, so local (10, 1, 0) lands at (10, 11, 0).
  ExpectNear(child_->position(), {10, 11, 0}, "so the world placement changes");
  EXPECT_EQ(parent_->Find("child"), child_);
  EXPECT_EQ(other->childCount(), 0u);
}

TEST_F(TransformTest, EulerAnglesRoundTripInDegrees) {
  // Angles come back in the range they were given in: 270 and 350 must not return as -90 and -10,
  // though those are the same turns.
  const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {80, 0, 120}};
  for (const Vector3& e : cases) {
    child_->SetLocalEulerAngles(e);
    ExpectNear(child_->localEulerAngles(), e, "round trip");
  }
}

// Comparing bytes tells -0 from +0, which == does not, and takes two NaNs with the same bits as
// alike. It suits types without padding, whose bytes would be undefined.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Kept local matrices and remembered rotation sets give the bits of the
// plain path through moves of the parent, direct local sets in between and
// a change of parent. The trace test plays whole games; this walks the
// cases one by one.
TEST(TransformSpeedUps, GiveThePlainPathsBits) {
  struct Step {
    const char* what;
    // A plain function pointer, so the lambdas capture nothing and take the transforms as
    // arguments. That lets one table drive the objects of both engines.
    void (*apply)(Platform::Transform* parent, Platform::Transform* child, Platform::Transform* other);
  };
  // The steps build on each other, so their order is part of the test. The check at the end takes
  // step 11 by its number, the last one that sets the world rotation; a step added before it would
  // shift that number.
  static const Step steps[] = {
      {"set the world rotation", [](auto*, auto* c, auto*) { c->SetRotation(Platform::Quaternion(1, 0, 0, 0)); }},
      {"again, nothing moved", [](auto*, auto* c, auto*) { c->SetRotation(Platform::Quaternion(1, 0, 0, 0)); }},
      {"the parent turns", [](auto* p, auto*, auto*) { p->SetLocalEulerAngles({0, 30, 0}); }},
      {"the same world rotation", [](auto*, auto* c, auto*) { c->SetRotation(Platform::Quaternion(1, 0, 0, 0)); }},
      {"the child turns itself", [](auto*, auto* c, auto*) { c->SetLocalEulerAngles({10, 0, 0}); }},
      {"the same world rotation", [](auto*, auto* c, auto*) { c->SetRotation(Platform::Quaternion(1, 0, 0, 0)); }},
      {"the parent moves and scales", [](auto* p, auto*, auto*) {
         // No scale factor here is 1 or its own square, so a factor left out or applied twice
         // changes the matrix.
         p->SetLocalPosition({1, -2, 0});
         p->SetLocalScale({2, 0.5f, -1});
       }},
      {"the child moves", [](auto*, auto* c, auto*) { c->SetLocalPosition({-0.0f, 3, 0.25f}); }},
      {"another parent", [](auto*, auto* c, auto* o) { c->SetParent(o, true); }},
      {"the same world rotation", [](auto*, auto* c, auto*) { c->SetRotation(Platform::Quaternion(1, 0, 0, 0)); }},
      {"back, keeping local values", [](auto* p, auto* c, auto*) { c->SetParent(p, false); }},
      {"the same world rotation", [](auto*, auto* c, auto*) { c->SetRotation(Platform::Quaternion(1, 0, 0, 0)); }},
      // Zero terms decide the signs of zero elements: an upright child,
      // flat on one axis, moved with and without a change of sign.
      {"upright and flat", [](auto*, auto* c, auto*) {
         // In floats 0 times -1 is -0, so the scale of -1 can decide the sign of elements that are
         // zero. Only the byte comparison sees such a difference.
         c->SetLocalRotation(Platform::Quaternion(1, 0, 0, 0));
         c->SetLocalScale({0, -1, 2});
       }},
      {"moved, signs kept", [](auto*, auto* c, auto*) { c->SetLocalPosition({1, 3, 0.5f}); }},
      {"moved, signs kept again", [](auto*, auto* c, auto*) { c->SetLocalPosition({2, 1, 0.25f}); }},
      {"x turns negative", [](auto*, auto* c, auto*) { c->SetLocalPosition({-2, 1, 0.25f}); }},
      {"x to -0", [](auto*, auto* c, auto*) { c->SetLocalPosition({-0.0f, 1, 0.25f}); }},
      {"x to +0", [](auto*, auto* c, auto*) { c->SetLocalPosition({0, 1, 0.25f}); }},
      {"all negative", [](auto*, auto* c, auto*) { c->SetLocalPosition({-1, -1, -0.25f}); }},
      {"moved in the world", [](auto*, auto* c, auto*) { c->SetPosition({0.5f, -4, 3}); }},
      {"to infinity", [](auto*, auto* c, auto*) { c->SetLocalPosition({std::numeric_limits<float>::infinity(), 1, 1}); }},
      {"and back", [](auto*, auto* c, auto*) { c->SetLocalPosition({1, 1, 1}); }},
      {"moved twice between reads", [](auto*, auto* c, auto*) {
         // No matrix is read between the two sets. x goes 1, -3, 3: its sign at the last read and
         // at the end is the same, although it turned in between.
         c->SetLocalPosition({-3, 1, 1});
         c->SetLocalPosition({3, 2, 1});
       }},
  };
  // What is read after one step; its index in the record is the index of the step.
  struct Seen {
    Platform::Matrix4 world;
    Platform::Quaternion local, world_rotation;
  };
  // Index 0 holds the plain play and index 1 the fast one.
  std::vector<Seen> seen[2];
  for (int fast = 0; fast < 2; ++fast) {
    // The result of Find is used unchecked, so these names must match registered speed-ups.
    // Speed-ups not named here stay as they are in both plays.
    Platform::SpeedUp::Find("local-matrices")->Set(fast);
    Platform::SpeedUp::Find("rotation-sets")->Set(fast);
    Platform::SpeedUp::Find("moved-locals")->Set(fast);
    Platform::SpeedUp::Find("finite-locals")->Set(fast);
    // A rotation asked after its matrix was read is worked out then, from the
    // parent's as it is by that time.
    Platform::SpeedUp::Find("lazy-rotations")->Set(fast);
    // Made after the switches are set, so each transform lives under one setting and nothing
    // cached in the first play reaches the second.
    Platform::Engine engine;
    auto* parent = Platform::CreateGameObject("parent")->transform();
    auto* child = Platform::CreateGameObject("child", parent)->transform();
    auto* other = Platform::CreateGameObject("other")->transform();
    other->SetLocalEulerAngles({0, 0, 45});
    parent->SetLocalEulerAngles({5, 0, 0});
    for (const Step& step : steps) {
      step.apply(parent, child, other);
      // Braces evaluate from left to right, so the matrix is read before the rotation. Asking for
      // the rotation first would miss the case of one worked out later than its matrix.
      seen[fast].push_back({child->localToWorldMatrix(), child->localRotation(), child->rotation()});
    }
  }
  Platform::SpeedUp::SetAll(true);
  for (size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_TRUE(SameBits(seen[0][i].world, seen[1][i].world)) << steps[i].what;
    EXPECT_TRUE(SameBits(seen[0][i].local, seen[1][i].local)) << steps[i].what;
    EXPECT_TRUE(SameBits(seen[0][i].world_rotation, seen[1][i].world_rotation)) << steps[i].what;
  }
  // And the values are right, not only alike: upright in the world again.
  ExpectNear(seen[1][11].world_rotation * Platform::kUp, Platform::kUp, "upright");
  // The parent is turned 30 degrees about y at this step, so an identity world rotation means the
  // child's local one undoes that turn. A second axis is needed, since a leftover turn about y
  // would leave up unchanged.
  ExpectNear(seen[1][11].world_rotation * Platform::kForward, Platform::kForward, "upright");
}


// Children of inactive objects are marked only when something under them is
// read: whatever is read under a hidden look, at any depth, after any moves,
// has the bits of the plain path, and so does a rotation set there.
TEST(TransformSpeedUps, HiddenChildrenReadAsIfMarked) {
  using Platform::Transform;
  struct Rig {
    // The tree is root, look, part, with tip and inner under part, and deep under inner.
    Transform *root, *look, *part, *tip, *inner, *deep;
  };
  struct Step {
    const char* what;
    void (*apply)(const Rig& r);
  };
  static const Step steps[] = {
      {"read once", [](const Rig&) {}},
      {"the root moves", [](const Rig& r) { r.root->SetLocalPosition({1, 2, 3}); }},
      {"and turns and scales", [](const Rig& r) {
         r.root->SetLocalEulerAngles({0, 40, 10});
         r.root->SetLocalScale({2, 2, 0.5f});
       }},
      {"the hidden look moves", [](const Rig& r) { r.look->SetLocalPosition({0, 1, 0}); }},
      {"the root moves twice", [](const Rig& r) {
         // With no read between the two moves, the second must not be lost because the first has
         // already left work to do.
         r.root->SetLocalPosition({-1, 0, 0});
         r.root->SetLocalPosition({4, 0, 1});
       }},
      {"a rotation set deep inside", [](const Rig& r) { r.deep->SetRotation(Platform::Quaternion(1, 0, 0, 0)); }},
      {"the root turns, the same rotation again", [](const Rig& r) {
         // The rotation asked for is the one deep was given before, but the root has turned since.
         // Equal arguments are not enough to skip the set: deep needs another local rotation to
         // face the same way.
         r.root->SetLocalEulerAngles({30, 0, 0});
         r.deep->SetRotation(Platform::Quaternion(1, 0, 0, 0));
       }},
      {"the look is shown", [](const Rig& r) { r.look->gameObject()->SetActive(true); }},
      {"the root moves while it shows", [](const Rig& r) { r.root->SetLocalPosition({0, 5, 0}); }},
      {"hidden again, moved", [](const Rig& r) {
         // Hiding comes first so that the move happens while the look is inactive, after a stretch
         // in which it was kept up to date as a shown object.
         r.look->gameObject()->SetActive(false);
         r.root->SetLocalPosition({0, 6, 0});
       }},
      {"the part leaves the look, keeping its place", [](const Rig& r) { r.part->SetParent(r.root, true); }},
      {"and comes back, keeping its values", [](const Rig& r) { r.part->SetParent(r.look, false); }},
      {"the root moves again", [](const Rig& r) { r.root->SetLocalPosition({2, 6, 0}); }},
  };
  // Each step adds six entries: five world matrices and then deep's world rotation.
  std::vector<Platform::Matrix4> seen[2];
  for (int fast = 0; fast < 2; ++fast) {
    Platform::SpeedUp::Find("inactive-marks")->Set(fast);
    Platform::SpeedUp::Find("lazy-rotations")->Set(fast);  // deep's rotation, three transforms down
    Platform::Engine engine;
    Rig r;
    r.root = Platform::CreateGameObject("root")->transform();
    r.look = Platform::CreateGameObject("look", r.root)->transform();
    r.part = Platform::CreateGameObject("part", r.look)->transform();
    r.tip = Platform::CreateGameObject("tip", r.part)->transform();
    r.inner = Platform::CreateGameObject("inner", r.part)->transform();
    r.deep = Platform::CreateGameObject("deep", r.inner)->transform();
    // Offsets and a turn on the way down make a stale ancestor show in the matrices below it.
    r.part->SetLocalPosition({0.5f, 0, 0});
    r.tip->SetLocalPosition({0, 0, 0.25f});
    r.inner->SetLocalEulerAngles({0, 0, 15});
    r.look->gameObject()->SetActive(false);
    // No step activates inner again, so deep stays under an inactive object even while the look is
    // shown.
    r.inner->gameObject()->SetActive(false);
    for (const Step& step : steps) {
      step.apply(r);
      // Read from the bottom up and the top down, as game code would.
      for (Transform* t : {r.deep, r.tip, r.part, r.look, r.inner}) seen[fast].push_back(t->localToWorldMatrix());
      // The rotation travels as the first four numbers of a matrix, the rest zero, so that one
      // list and one comparison serve both kinds of read.
      seen[fast].push_back(Platform::Matrix4(r.deep->rotation()[0], r.deep->rotation()[1], r.deep->rotation()[2],
                                             r.deep->rotation()[3], 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    }
  }
  // Comes before the ASSERT, which leaves the test at once when it fails.
  Platform::SpeedUp::SetAll(true);
  ASSERT_EQ(seen[0].size(), seen[1].size());
  // For example, i = 14 is step 2 and read 2, the matrix of part after the root has turned and
  // scaled.
  for (size_t i = 0; i < seen[0].size(); ++i)
    EXPECT_TRUE(SameBits(seen[0][i], seen[1][i])) << steps[i / 6].what << ", read " << i % 6;
}

// A mark stops where every child is still dirty, and passes by hidden
// children it left dirty before. Reads here take only some of a parent's
// children between moves, children come and change places, looks are shown
// and hidden: every read still has the bits of the plain path.
TEST(TransformSpeedUps, PartialReadsBetweenMovesSeeEveryMove) {
  using Platform::Transform;
  struct Rig {
    // a, b and hidden are children of root, and under is a child of hidden. late starts without a
    // parent and joins root in a later step.
    Transform *root, *a, *b, *hidden, *under, *late;
  };
  struct Step {
    const char* what;
    void (*apply)(Rig& r);
    const char* reads;  // which of root, a, b, hidden, under, late are read after it
  };
  // What is left unread matters as much as what is read. In the third step the root is at x 2 and
  // only a is read, at 2.5; b was last read with the root at 0 and must show x 3 one step later.
  // An empty reads string leaves the change to be seen by a later step.
  static const Step steps[] = {
      {"all read", [](Rig&) {}, "RABHUL"},
      {"the root moves, only the root is read", [](Rig& r) { r.root->SetLocalPosition({1, 0, 0}); }, "R"},
      {"it moves again, one child is read", [](Rig& r) { r.root->SetLocalPosition({2, 0, 0}); }, "A"},
      {"it moves again, the other child", [](Rig& r) { r.root->SetLocalPosition({3, 0, 0}); }, "B"},
      {"it turns, under the hidden one is read", [](Rig& r) { r.root->SetLocalEulerAngles({0, 30, 0}); }, "U"},
      {"it moves, the first child again", [](Rig& r) { r.root->SetLocalPosition({4, 1, 0}); }, "A"},
      {"a clean child joins", [](Rig& r) { r.late->SetParent(r.root, false); }, "R"},
      {"the root moves, the newcomer is read", [](Rig& r) { r.root->SetLocalPosition({5, 1, 0}); }, "L"},
      {"the hidden one moves to the front", [](Rig& r) { r.hidden->SetAsFirstSibling(); }, "AB"},
      {"the root moves, all but the hidden", [](Rig& r) { r.root->SetLocalPosition({6, 1, 0}); }, "RABL"},
      {"the hidden one is shown", [](Rig& r) { r.hidden->gameObject()->SetActive(true); }, "H"},
      {"the root moves, what is under it", [](Rig& r) { r.root->SetLocalPosition({6, 2, 0}); }, "U"},
      {"a shown child is hidden", [](Rig& r) { r.a->gameObject()->SetActive(false); }, ""},
      {"the root moves, the hidden child is read", [](Rig& r) { r.root->SetLocalPosition({7, 2, 0}); }, "A"},
      {"a child leaves", [](Rig& r) { r.b->SetParent(nullptr, true); }, "B"},
      {"the root scales, all read", [](Rig& r) { r.root->SetLocalScale({2, 1, 1}); }, "RABHUL"},
  };
  std::vector<Platform::Matrix4> seen[2];
  for (int fast = 0; fast < 2; ++fast) {
    for (const char* name : {"inactive-marks", "quiet-hidden", "dirty-children", "mark-once"})
      Platform::SpeedUp::Find(name)->Set(fast);
    Platform::Engine engine;
    Rig r;
    r.root = Platform::CreateGameObject("root")->transform();
    r.a = Platform::CreateGameObject("a", r.root)->transform();
    r.b = Platform::CreateGameObject("b", r.root)->transform();
    r.hidden = Platform::CreateGameObject("hidden", r.root)->transform();
    r.under = Platform::CreateGameObject("under", r.hidden)->transform();
    // The first step reads it while it stands alone, so it is up to date when it joins the root.
    // Its next read comes after one more move and must give (5, 4, 0): the root's (5, 1, 0) plus
    // its own 3 in y.
    r.late = Platform::CreateGameObject("late")->transform();
    r.a->SetLocalPosition({0.5f, 0, 0});
    r.b->SetLocalEulerAngles({0, 0, 20});
    r.under->SetLocalPosition({0, 0, 0.25f});
    r.late->SetLocalPosition({0, 3, 0});
    r.hidden->gameObject()->SetActive(false);
    for (const Step& step : steps) {
      step.apply(r);
      for (const char* c = step.reads; *c; ++c) {
        // Letters other than R, A, B, H and U mean late.
        Transform* t = *c == 'R' ? r.root : *c == 'A' ? r.a : *c == 'B' ? r.b : *c == 'H' ? r.hidden
                     : *c == 'U' ? r.under : r.late;
        seen[fast].push_back(t->localToWorldMatrix());
      }
    }
  }
  Platform::SpeedUp::SetAll(true);
  ASSERT_EQ(seen[0].size(), seen[1].size());
  // Steps read different numbers of transforms, so the index cannot be divided back into a step as
  // in the test above. Walking the same strings again keeps i on the entry its letter made.
  size_t i = 0;
  for (const Step& step : steps)
    for (const char* c = step.reads; *c; ++c, ++i)
      EXPECT_TRUE(SameBits(seen[0][i], seen[1][i])) << step.what << ", read " << *c;
}

}  // namespace
