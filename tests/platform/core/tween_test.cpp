/*
 * Plays tweens and sequences on a running engine and checks the values they write, the count and
 * order of their callbacks, and when they end. A typical test makes an object, starts tweens
 * through Tweens, ticks the engine with Run, and then reads the transform or the local variable
 * that the setter writes. Setters and callbacks often hold references to a test's locals, so no
 * tween may run once those are gone. Most expected values follow from the 0.25 second frame and a
 * linear ease.
 */
#include "platform/core/tween_manager.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/speed_up.h"
#include "platform/core/transform.h"

namespace Platform {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  GameObject* Make(const std::string& name) { return CreateGameObject(name); }
  // Runs frames of dt seconds; times are kept to binary fractions so that
  // the sums land exactly on the timeline's marks.
  void Run(int frames, float dt = 0.25f) {
    for (int i = 0; i < frames; ++i) engine.Tick(dt);
  }
  Engine engine;
};

TEST_F(TweenTest, MoveReachesItsEndOnceAndReportsCompletion) {
  GameObject* go = Make("coin");
  int completes = 0;
  int kills = 0;
  Tween t = Tweens::Move(go->transform(), Vector3(4, 0, 0), 1.0f)
                .SetEase(Ease::Linear)
                .OnComplete([&] { ++completes; })
                .OnKill([&] { ++kills; });
  // Two frames are 0.5 of the 1 second, so x is half way to 4.
  Run(2);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 2.0f);
  EXPECT_TRUE(t.IsActive());
  // The second of these frames reaches the end. The third goes past it, to show that the value
  // stays and neither callback runs again.
  Run(3);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 4.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, AxisLocalAndScaleShortcutsDriveOnlyTheirValue) {
  GameObject* parent = Make("parent");
  parent->transform()->SetPosition(Vector3(10, 0, 0));
  GameObject* child = CreateGameObject("child", parent->transform());
  child->transform()->SetLocalPosition(Vector3(1, 2, 3));
  Tweens::LocalMoveY(child->transform(), 5.0f, 0.5f);
  Tweens::MoveZ(parent->transform(), -1.0f, 0.5f);
  Tweens::Scale(child->transform(), 2.0f, 0.5f);
  // Two frames are the whole duration, so the default ease has no say in the values. The
  // comparisons below are exact, and the axes that are not driven must come through untouched.
  Run(2);
  EXPECT_EQ(child->transform()->localPosition(), Vector3(1, 5, 3));
  EXPECT_EQ(parent->transform()->position(), Vector3(10, 0, -1));
  EXPECT_EQ(child->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
  GameObject* go = Make("knife");
  Tweens::Rotate(go->transform(), Vector3(0, 350, 0), 1.0f).SetEase(Ease::Linear);
  Run(2);
  // Half way through a 10 degree turn backwards, not 175 degrees forwards.
  EXPECT_NEAR(go->transform()->eulerAngles().y, 355.0f, 0.01f);
  Run(2);
  EXPECT_NEAR(go->transform()->eulerAngles().y, 350.0f, 0.01f);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForth) {
  GameObject* go = Make("value");
  float v = 0;
  int steps = 0;
  int completes = 0;
  Tweens::To(go, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(3, LoopType::Yoyo)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completes; });
  // A loop takes two frames: up, back, up again. With an odd number of loops the tween ends on its
  // end value. The last loop counts as a step as well, so there are three steps and one
  // completion.
  const float expected[] = {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f};
  for (float e : expected) {
    Run(1);
    EXPECT_FLOAT_EQ(v, e);
  }
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, VectorAndColourValueTweens) {
  GameObject* go = Make("ui");
  Vector3 offset(0);
  Color tint = Color::White();
  Tweens::To(go, [&] { return offset; }, [&](const Vector3& v) { offset = v; }, Vector3(2, 4, 6), 1.0f)
      .SetEase(Ease::Linear);
  Tweens::To(go, [&] { return tint; }, [&](const Color& c) { tint = c; }, Color::Clear(), 1.0f).SetEase(Ease::Linear);
  Run(2);
  EXPECT_EQ(offset, Vector3(1, 2, 3));
  EXPECT_EQ(tint, Color(0.5f, 0.5f, 0.5f, 0.5f));
  Sequence s = Tweens::Sequence();
  s.AppendInterval(1.0f).SetTarget(go);
  // Both value tweens are only half done, and SetTarget ties the sequence to the same object, so
  // the kill finds three.
  EXPECT_EQ(Tweens::Kill(go), 3);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
  GameObject* go = Make("value");
  float a = 0, b = 0;
  Tweens::To(go, [&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2);
  Tweens::To(go, [&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.5f)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Incremental);
  // At 0.75 both are half way through their second loop. The restarting one runs 0 to 1 again and
  // reads 0.5; the incremental one goes on from 1 and reads 1.5.
  Run(3);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 1.5f);
  Run(1);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 2.0f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompleted) {
  GameObject* go = Make("spinner");
  float v = 0;
  int completes = 0;
  Tween t = Tweens::To(go, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
                .SetEase(Ease::Linear)
                .SetLoops(-1)
                .OnComplete([&] { ++completes; });
  // 41 frames are 10.25 seconds: 20 loops of 0.5 and half of the next, hence the value 0.5.
  Run(41);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(t.CompletedLoops(), 20);
  EXPECT_FLOAT_EQ(v, 0.5f);
  // An endless tween has no last loop to jump to, so Complete takes it to the end value of a loop
  // and finishes it there.
  t.Complete();
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, SequenceAppendJoinInsertAndCallbacksAtTheirTimes) {
  GameObject* go = Make("seq");
  Vector3 v(0);
  // i is captured by value because the getter and setter run long after this lambda has returned;
  // v is shared by reference. Axis 0 takes 1 second, the others 0.5.
  auto axis = [&](int i) {
    return Tweens::To(
               go, [&v, i] { return v[i]; }, [&v, i](float x) { v[i] = x; }, 1.0f, i == 0 ? 1.0f : 0.5f)
        .SetEase(Ease::Linear);
  };
  std::vector<std::string> seen;
  Sequence s = Tweens::Sequence();
  // Join starts with the last appended tween, at 0, and Insert takes a time on the timeline. The
  // insert stretches the sequence to 2 seconds, so the callback appended after it lands at 2 and
  // not at 1.
  s.Append(axis(0))                                  // x: 0 .. 1
      .Join(axis(1))                                 // y: 0 .. 0.5
      .Insert(1.5f, axis(2))                         // z: 1.5 .. 2
      .InsertCallback(0.75f, [&] { seen.push_back("mid x=" + std::to_string(v.x)); })
      .AppendCallback([&] { seen.push_back("end z=" + std::to_string(v.z)); });
  s.OnComplete([&] { seen.push_back("complete"); });

  Run(1);  // 0.25
  EXPECT_FLOAT_EQ(v.x, 0.25f);
  EXPECT_FLOAT_EQ(v.y, 0.5f);
  EXPECT_FLOAT_EQ(v.z, 0.0f);
  Run(2);  // 0.75
  EXPECT_FLOAT_EQ(v.y, 1.0f);
  ASSERT_EQ(seen.size(), 1u);
  // The text is built when the callback runs, so it shows that x has its value for 0.75 before the
  // callback at that time is called.
  EXPECT_EQ(seen[0], "mid x=" + std::to_string(0.75f));
  Run(2);  // 1.25: between the two placed ranges nothing moves
  EXPECT_FLOAT_EQ(v.x, 1.0f);
  EXPECT_FLOAT_EQ(v.z, 0.0f);
  Run(2);  // 1.75
  EXPECT_FLOAT_EQ(v.z, 0.5f);
  EXPECT_TRUE(s.IsActive());
  Run(1);  // 2.0
  EXPECT_FLOAT_EQ(v.z, 1.0f);
  // In the last frame z is written first, then the appended callback runs, and the completion of
  // the whole sequence comes last.
  EXPECT_EQ(seen, (std::vector<std::string>{"mid x=" + std::to_string(0.75f), "end z=" + std::to_string(1.0f),
                                            "complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceIntervalsDelayAndRestartLoops) {
  GameObject* go = Make("seq");
  float v = 0;
  int calls = 0;
  Sequence s = Tweens::Sequence();
  // The append puts the tween at 0.25 to 0.75, and the prepended interval shifts it to 0.5 to 1.
  // The callback is inserted after that shift and so stays at 0. One loop lasts 1 second.
  s.AppendInterval(0.25f)
      .Append(Tweens::To(go, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f).SetEase(Ease::Linear))
      .PrependInterval(0.25f)
      .InsertCallback(0, [&] { ++calls; });
  s.SetLoops(2).SetDelay(0.5f);
  Run(1);  // still in the delay
  EXPECT_EQ(calls, 0);
  Run(1);  // the timeline starts: its callback at 0 runs
  EXPECT_EQ(calls, 1);
  Run(2);  // 0.5 into the timeline: the tween has not begun
  EXPECT_FLOAT_EQ(v, 0.0f);
  Run(1);
  EXPECT_FLOAT_EQ(v, 0.5f);
  Run(1);  // the second loop starts over from the beginning
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(v, 0.0f);
  // The delay is not played again: three more frames are 0.75 into the second loop, half way
  // through the tween.
  Run(3);
  EXPECT_FLOAT_EQ(v, 0.5f);
  EXPECT_TRUE(s.IsActive());
  Run(1);
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, YoyoSequencePlaysItsChildrenBack) {
  GameObject* go = Make("seq");
  float a = 0, b = 0;
  Sequence s = Tweens::Sequence();
  s.Append(Tweens::To(go, [&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::To(go, [&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.5f).SetEase(Ease::Linear));
  s.SetLoops(2, LoopType::Yoyo);
  // Four frames are the first loop, with both values at their ends.
  Run(4);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  // At 1.25 the timeline is back at 0.75, inside the second tween. b is at half, while a holds its
  // end value until the timeline comes back to 0.5.
  Run(1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  Run(2);
  EXPECT_FLOAT_EQ(b, 0.0f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  // An even number of yoyo loops ends where the sequence began, with both values at 0.
  Run(1);
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, NestedSequenceAndLoopingChildRestartWithTheirParent) {
  GameObject* go = Make("seq");
  float a = 0, b = 0;
  int childSteps = 0;
  Sequence inner = Tweens::Sequence();
  // Up and back in 0.25 each, so the inner sequence takes 0.5 and leaves a at 0.
  inner.Append(Tweens::To(go, [&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.25f)
                   .SetEase(Ease::Linear)
                   .SetLoops(2, LoopType::Yoyo)
                   .OnStepComplete([&] { ++childSteps; }));
  Sequence outer = Tweens::Sequence();
  outer.Append(inner)
      .Append(Tweens::To(go, [&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.5f).SetEase(Ease::Linear));
  outer.SetLoops(2);
  // With false the length is that of one loop: 0.5 for the inner sequence and 0.5 for b. Both
  // loops together take 2.
  EXPECT_FLOAT_EQ(outer.Duration(false), 1.0f);
  Run(1);
  EXPECT_FLOAT_EQ(a, 1.0f);
  Run(1);
  EXPECT_FLOAT_EQ(a, 0.0f);
  Run(1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  Run(2);  // 1.25: the second loop, everything back at its start and moving again
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 0.0f);
  Run(3);
  EXPECT_FLOAT_EQ(b, 1.0f);
  // The child takes two steps in each of the two outer loops, so its own loop count has to start
  // afresh with the parent's second loop.
  EXPECT_EQ(childSteps, 4);
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  int killedA = 0;
  int completedA = 0;
  Tweens::Move(a->transform(), Vector3(1), 1.0f).OnKill([&] { ++killedA; }).OnComplete([&] { ++completedA; });
  Tweens::Scale(a->transform(), 3.0f, 1.0f).OnKill([&] { ++killedA; });
  Tween tb = Tweens::Move(b->transform(), Vector3(1), 1.0f);
  Run(1);
  EXPECT_TRUE(Tweens::IsTweening(a));
  // The tweens were started on the transform, and the game object finds them too: the check above
  // and the one below ask for a, while the kill names its transform.
  EXPECT_EQ(Tweens::Kill(a->transform()), 2);
  EXPECT_EQ(killedA, 2);
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(tb.IsActive());
  // Goes to 1.25 seconds, past the point where the killed move would have completed.
  Run(4);
  EXPECT_EQ(completedA, 0);
  EXPECT_EQ(b->transform()->position(), Vector3(1));
  EXPECT_EQ(Tweens::Kill(a), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndFirst) {
  GameObject* go = Make("coin");
  std::vector<std::string> order;
  Tweens::Move(go->transform(), Vector3(2, 0, 0), 1.0f)
      .OnComplete([&] { order.push_back("complete"); })
      .OnKill([&] { order.push_back("kill"); });
  Run(1);
  // The value is written and OnComplete runs before OnKill, all inside this call and without a
  // tick.
  Tweens::Kill(go, true);
  EXPECT_EQ(go->transform()->position(), Vector3(2, 0, 0));
  EXPECT_EQ(order, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, DestroyedTargetNeverCallsBack) {
  struct Case {
    const char* name;
    bool immediate;
    bool inSequence;
  };
  const Case cases[] = {{"Destroy", false, false}, {"DestroyImmediate", true, false}, {"in a sequence", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = Make("doomed");
    int calls = 0;
    Tween t = Tweens::Move(go->transform(), Vector3(5), 1.0f);
    t.OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    // An empty handle in the cases without a sequence; it must read as inactive in the checks
    // below.
    Sequence s;
    if (c.inSequence) {
      s = Tweens::Sequence();
      // The sequence is tied to the object by its own target, beside the tween it contains, so it
      // must fall silent as well.
      s.Append(t).SetTarget(go);
      s.OnUpdate([&] { ++calls; }).OnKill([&] { ++calls; });
    }
    Run(1);
    if (c.immediate) {
      DestroyImmediate(go);
    } else {
      Destroy(go);
      Run(1);  // the object lives to the end of this frame
    }
    // Updates up to the object's death are allowed, so the count is taken only now. From here on
    // it must not change.
    const int before = calls;
    // Six frames pass the 1 second mark, where OnComplete would have been due. calls lives for one
    // round of this loop, so a late callback would write to a variable that is gone.
    Run(6);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::Manager().activeCount(), 0u);
  }
}

TEST_F(TweenTest, ATransformTweenDiesWithWhatItMovesWhateverItsTarget) {
  struct Case {
    const char* name;
    Tween (*make)(Transform*);
  };
  const Case cases[] = {
      {"move", [](Transform* t) { return Tweens::Move(t, Vector3(5), 1.0f); }},
      {"scale", [](Transform* t) { return Tweens::Scale(t, Vector3(2), 1.0f); }},
      {"rotate", [](Transform* t) { return Tweens::Rotate(t, Vector3(0, 90, 0), 1.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* moved = Make("moved");
    GameObject* owner = Make("owner");
    int calls = 0;
    // SetTarget makes owner the named target, but the tween still writes through the transform of
    // moved. The death of either has to end it.
    Tween t = c.make(moved->transform()).SetTarget(owner).OnUpdate([&] { ++calls; });
    Run(1);
    DestroyImmediate(moved);
    Run(1);  // the object's memory goes at the end of this frame
    const int before = calls;
    Run(4);  // under AddressSanitizer a write through the old transform fails here
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(t.IsActive());
    // The owner is still there, so it was the loss of the moved object that ended the tween.
    EXPECT_TRUE(IsAlive(owner));
    // The named target still kills it too.
    GameObject* again = Make("again");
    Tween u = c.make(again->transform()).SetTarget(owner);
    DestroyImmediate(owner);
    Run(1);
    EXPECT_FALSE(u.IsActive());
  }
}

TEST_F(TweenTest, ValueTweenOfADestroyedComponentStops) {
  struct Gauge : Component {
    float fill = 0;
  };
  GameObject* go = Make("gauge");
  Gauge* g = go->AddComponent<Gauge>();
  int completes = 0;
  // The lambdas hold a bare pointer to the component. Passing g as the target is what ties the
  // tween to its life, so that they are not called after it is destroyed.
  Tweens::To(g, [g] { return g->fill; }, [g](float x) { g->fill = x; }, 1.0f, 1.0f).OnComplete([&] { ++completes; });
  Run(1);
  // Only the component goes. The object stays alive, so the tween cannot rely on the object's
  // death to stop.
  engine.DestroyImmediate(g);
  Run(5);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(IsAlive(go));
}

TEST_F(TweenTest, CallbackDestroyingItsOwnTargetStopsTheTween) {
  GameObject* go = Make("coin");
  int updates = 0;
  int completes = 0;
  Tweens::Move(go->transform(), Vector3(1), 0.5f)
      .OnUpdate([&] {
        ++updates;
        // Destroyed in the middle of the tween's own frame: the pass has to notice this after the
        // callback returns. Three frames go past the 0.5 second end, yet neither a second update
        // nor a completion may come.
        DestroyImmediate(go);
      })
      .OnComplete([&] { ++completes; });
  Run(3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, TimeScaleFreezesTweensUnlessIndependent) {
  GameObject* go = Make("ui");
  float scaled = 0, independent = 0;
  Tweens::To(go, [&] { return scaled; }, [&](float x) { scaled = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::To(go, [&] { return independent; }, [&](float x) { independent = x; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  // With a scale of 0 a frame adds nothing to the scaled tween, while the independent one gets its
  // full 0.25. With a scale of 2 one frame adds 0.5 to the first and still 0.25 to the second.
  Time::SetTimeScale(0);
  Run(2);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(independent, 0.5f);
  Time::SetTimeScale(2);
  Run(1);
  EXPECT_FLOAT_EQ(scaled, 0.5f);
  EXPECT_FLOAT_EQ(independent, 0.75f);
}

TEST_F(TweenTest, DelayRelativeAndFrom) {
  GameObject* go = Make("coin");
  go->transform()->SetPosition(Vector3(1, 0, 0));
  GameObject* other = Make("pipe");
  other->transform()->SetPosition(Vector3(0, 2, 0));
  // Relative makes the 2 an offset from where the object stands, so it ends at 1 + 2 = 3. The
  // first two frames are used up by the delay.
  Tweens::MoveX(go->transform(), 2.0f, 0.5f).SetEase(Ease::Linear).SetRelative().SetDelay(0.5f);
  // From swaps the ends: the object jumps to 10 and travels back to the 2 it had.
  Tweens::MoveY(other->transform(), 10.0f, 0.5f).SetEase(Ease::Linear).From();
  EXPECT_FLOAT_EQ(other->transform()->position().y, 10.0f);  // From jumps at once
  Run(2);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 1.0f);
  EXPECT_FLOAT_EQ(other->transform()->position().y, 2.0f);
  Run(2);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 3.0f);
}

TEST_F(TweenTest, PausePlayGotoRestart) {
  GameObject* go = Make("value");
  float v = 0;
  int completes = 0;
  Tween t = Tweens::To(go, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear)
                .OnComplete([&] { ++completes; });
  Run(1);
  t.Pause();
  Run(2);
  EXPECT_FLOAT_EQ(v, 0.25f);
  EXPECT_FALSE(t.IsPlaying());
  // Goto writes the value at once, without a tick, and so does Restart, which also sets the paused
  // tween playing again.
  t.Goto(0.5f);
  EXPECT_FLOAT_EQ(v, 0.5f);
  Run(1);
  EXPECT_FLOAT_EQ(v, 0.5f);  // Goto without play stays paused
  t.Restart();
  EXPECT_FLOAT_EQ(v, 0.0f);
  Run(3);
  EXPECT_FLOAT_EQ(v, 0.75f);
  // Going to the end counts as finishing: OnComplete runs and the handle dies inside the call.
  t.Goto(1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, OldHandlesDoNothingToTheNextTweenInTheirSlot) {
  GameObject* go = Make("value");
  float a = 0, b = 0;
  Tween first = Tweens::To(go, [&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.25f);
  Run(2);  // completes, and the slot is recycled at the next pass
  EXPECT_FALSE(first.IsActive());
  // May take the slot that first has left. The old handle then points at a slot in use and must
  // still see that the tween there is not its own.
  Tween second = Tweens::To(go, [&] { return b; }, [&](float x) { b = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  first.Kill();
  first.Pause();
  first.SetLoops(5).OnComplete([] { FAIL() << "a dead handle must not configure"; });
  // Four frames are the whole second. Had the pause or the five loops reached the second tween, it
  // would not be finished here.
  Run(4);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_FALSE(second.IsActive());
  Tween none;
  // Setters on an empty handle do nothing and still return something to chain on.
  none.SetEase(Ease::InBack).Kill();
  // A null transform starts no tween and gives a dead handle.
  EXPECT_FALSE(Tweens::Move(nullptr, Vector3(1), 1.0f).IsActive());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  GameObject* go = Make("value");
  float v = 0;
  Tween chained;
  Tween t = Tweens::To(go, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f).SetEase(Ease::Linear);
  // Set after t exists, because the callback uses t itself.
  t.OnComplete([&] {
    t.Kill();  // already finishing: a no-op
    chained = Tweens::To(go, [&] { return v; }, [&](float x) { v = x; }, 0.0f, 0.25f).SetEase(Ease::Linear);
  });
  // The chained tween lasts just one frame, so v would already be 0 if it had taken part in the
  // frame that made it. Its first step comes with the next tick.
  Run(1);
  EXPECT_FLOAT_EQ(v, 1.0f);
  EXPECT_TRUE(chained.IsActive());
  Run(1);
  EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(TweenTest, AReusedSlotForgetsTheCallbacksOfItsLastTween) {
  GameObject* go = Make("value");
  float v = 0;
  int calls = 0;
  Tween first = Tweens::To(go, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                    .OnUpdate([&] { ++calls; })
                    .OnComplete([&] { ++calls; })
                    .OnKill([&] { ++calls; });
  // OnKill runs inside this call, which is the one call counted.
  first.Kill();
  EXPECT_EQ(calls, 1) << "OnKill";
  Run(1);  // the slot is recycled
  // Has no callbacks of its own, so a higher count at the end could only come from those left
  // behind in the slot.
  Tween second = Tweens::To(go, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f);
  Run(3);
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(v, 1.0f);
}

// The frame pass's speed-ups play every tween as the general walk and glm's
// slerp do,
// value for value and callback for callback: loops of every kind, delays,
// endless loops, a clock that is not a fraction of the loop, tweens killed
// and targets destroyed by callbacks, tweens made while the pass runs and
// more tweens than a pool chunk holds.
TEST_F(TweenTest, FrameStepsPlayAsTheGeneralWalk) {
  struct Case {
    int loops;
    LoopType type;
    float delay, duration;
    Ease ease;
  };
  // The extremes matter: four loops of a millionth of a second all pass within one frame, and a
  // duration of 0 leaves no length to divide by.
  const Case cases[] = {
      {1, LoopType::Restart, 0, 0.5f, Ease::Linear},     {1, LoopType::Restart, 0.1f, 0.3f, Ease::OutBounce},
      {3, LoopType::Yoyo, 0, 0.25f, Ease::InOutQuad},    {2, LoopType::Incremental, 0.05f, 0.2f, Ease::OutBack},
      {-1, LoopType::Restart, 0, 0.07f, Ease::OutQuad},  {-1, LoopType::Yoyo, 0.2f, 0.11f, Ease::Linear},
      {4, LoopType::Restart, 0, 1e-6f, Ease::Linear},    {1, LoopType::Restart, 0, 0, Ease::Linear},
  };
  // Plays the same set of tweens with the four switches on or off and returns what could be seen
  // after each frame, as raw bits.
  auto play = [&](bool fast) {
    for (const char* name : {"tween-plain", "tween-lean", "tween-first-loop", "tween-slerp"})
      SpeedUp::Find(name)->Set(fast);
    std::vector<uint32_t> seen;
    // Refs, because callbacks destroy some of the objects during play; a destroyed one then reads
    // as null.
    std::vector<Ref<GameObject>> objects;
    // Sized once and never grown, since the setters keep references to its elements.
    std::vector<float> values(150, 0.0f);
    int events = 0;
    for (size_t i = 0; i < values.size(); ++i) {
      const Case& c = cases[i % std::size(cases)];
      GameObject* go = Make("tweened");
      objects.push_back(go);
      // These objects get two tweens each, one for the position and one for the rotation, and none
      // of the callbacks below.
      if (i % 3 == 1) {
        Tweens::MoveY(go->transform(), 2.0f, c.duration).SetEase(c.ease).SetDelay(c.delay).SetLoops(c.loops, c.type);
        // A quarter turn, the long way round (taken the short way), and so little that slerp mixes.
        const float angles[] = {90.0f, 200.0f, 1e-4f};
        Tweens::Rotate(go->transform(), Vector3(0, angles[(i / 3) % 3], 0), c.duration).SetLoops(c.loops, c.type);
        continue;
      }
      float& v = values[i];
      std::function<void(float)> set = [&v](float x) { v = x; };
      // A setter that stops its own tween: no OnUpdate after it.
      if (i % 13 == 6)
        set = [&v, &objects, i](float x) {
          v = x;
          if (x > 0.6f) Tweens::Kill(objects[i].get());
        };
      Tween t = Tweens::To(go, [&v] { return v; }, set, 1.0f, c.duration)
                    .SetEase(c.ease)
                    .SetDelay(c.delay)
                    .SetLoops(c.loops, c.type)
                    .OnStepComplete([&events] { ++events; })
                    .OnComplete([&events] { events += 100; });
      if (i % 5 == 0) t.OnUpdate([&events, i] { events += static_cast<int>(i); });
      // This puts i between 3 and 139, so its neighbours i - 1 and i + 1 stay within the 150
      // objects.
      if (i % 17 == 3) {
        t.OnUpdate([&, i] {
          if (values[i] > 0.5f) Tweens::Kill(objects[i - 1].get());    // an earlier tween
          if (values[i] > 0.8f && objects[i + 1]) Destroy(objects[i + 1]);  // a later one's target
          // Each update starts one more short tween while the pass is running, and its setter
          // counts into the same events.
          Tweens::To(objects[i].get(), [] { return 0.0f; }, [&events](float) { ++events; }, 1.0f, 0.1f);
        });
      }
    }
    // 40 frames of 0.0371 are 1.484 seconds. The longest finite tween of the table takes 0.75, so
    // all of those come to their end while the endless ones go on.
    for (int frame = 0; frame < 40; ++frame) {
      engine.Tick(0.0371f);
      seen.push_back(static_cast<uint32_t>(events));
      // Bits instead of floats, so that a difference in the last place or in the sign of a zero
      // counts.
      for (float v : values) seen.push_back(std::bit_cast<uint32_t>(v));
      for (GameObject* go : objects) {
        // Leaves no entry, so an object destroyed in one play only also makes the records differ.
        if (!go) continue;
        seen.push_back(std::bit_cast<uint32_t>(go->transform()->position().y));
        const Quaternion q = go->transform()->localRotation();
        for (int k = 0; k < 4; ++k) seen.push_back(std::bit_cast<uint32_t>(q[k]));
      }
    }
    for (GameObject* go : objects)
      if (go) Destroy(go);
    // The callbacks refer to locals of this lambda, so no tween may outlive it. The tick after
    // this lets the destroys take effect before the next play starts on the same engine.
    Tweens::KillAll();
    engine.Tick(0.0371f);
    return seen;
  };
  const std::vector<uint32_t> general = play(false);
  // The fast play goes last, which leaves the four switches on for the tests that follow.
  const std::vector<uint32_t> fast = play(true);
  EXPECT_EQ(general, fast);
}

}  // namespace
}  // namespace Platform
