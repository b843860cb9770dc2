/*
 * Checks that an Animator keeps what callers set on it: parameters under a name and type, triggers
 * that stay set until consumed or reset, and a state clock that advances with engine ticks. The
 * tests construct an Engine first, then attach the Animator to a new object and read its state
 * back directly.
 */
#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace Platform {
namespace {

TEST(AnimatorTest, ParametersAreRecordedByNameAndType) {
  Engine engine;
  auto* a = CreateGameObject("customer")->AddComponent<Animator>();
  EXPECT_FALSE(a->GetBool("walk"));
  EXPECT_EQ(a->GetInteger("pose"), 0);
  a->SetBool("walk", true);
  a->SetFloat("speed", 1.5f);
  a->SetInteger("pose", 123456789);
  EXPECT_TRUE(a->GetBool("walk"));
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 1.5f);
  EXPECT_EQ(a->GetInteger("pose"), 123456789);
  EXPECT_FLOAT_EQ(a->GetFloat("pose"), 0);  // another type's parameter is not this one
}

TEST(AnimatorTest, TriggersFireOnceAndPlayRestartsTheStateClock) {
  Engine engine;
  auto* a = CreateGameObject("customer")->AddComponent<Animator>();
  std::vector<std::string> fired;
  a->onTrigger.Subscribe([&](const std::string& n) {
    fired.push_back(n);
    a->SetBool("in-handler " + n, true);  // writing from a handler is safe
  });
  a->SetTrigger("Pay");
  EXPECT_TRUE(a->GetTrigger("Pay"));
  EXPECT_TRUE(a->ConsumeTrigger("Pay"));
  EXPECT_FALSE(a->ConsumeTrigger("Pay"));
  a->SetTrigger("Leave");
  a->ResetTrigger("Leave");
  EXPECT_FALSE(a->GetTrigger("Leave"));
  // Only the two SetTrigger calls are recorded. Consuming Pay and resetting Leave add nothing, and
  // Leave stays listed although it was withdrawn.
  EXPECT_EQ(fired, (std::vector<std::string>{"Pay", "Leave"}));

  a->Play("Idle");
  engine.Tick(0.5f);
  EXPECT_EQ(a->currentState(), "Idle");
  EXPECT_FLOAT_EQ(a->stateTime(), 0.5f);
  a->Play("Walk");
  EXPECT_FLOAT_EQ(a->stateTime(), 0);
}

}  // namespace
}  // namespace Platform
