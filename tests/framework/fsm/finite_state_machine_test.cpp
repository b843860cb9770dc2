/*
 * Drives a state machine through initialisation, declared and forced transitions, ticks and
 * refusals. Lamp lists its handlers under names that join a step and a state, such as
 * "EnterGreen", and a step without an entry is skipped. A transition runs the old state's exit
 * handler, then the new state's enter handler, after which engine ticks go to the new state. A
 * refused transition returns false and keeps the current state, with the reason in the log.
 */
#include "framework/fsm/finite_state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fsm/bob_script.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

using namespace TovmarGame::FiniteStateMachineSystem;
using Example::BobScript;
using Example::BobStates;

namespace {
enum class Light : int { Red = 0, Green = 1, Amber = 2 };

// A machine with Tick only for Green and enter/exit records.
class Lamp : public FiniteStateMachine {
 public:
  std::vector<std::string> calls;
  int greenTicks = 0;
  // Used only as a switch: when it is not null, EnterGreen asks this same object for a further
  // transition.
  Lamp* requestFromEnter = nullptr;

 protected:
  // The table binds each name to a method of this instance. Enter and exit handlers take a state,
  // while tick handlers take nothing.
  StateMethodTable StateMethods() override {
    return {Method("EnterGreen", this, &Lamp::EnterGreen), Method("ExitRed", this, &Lamp::ExitRed),
            Method("TickGreen", this, &Lamp::TickGreen)};
  }

 private:
  void EnterGreen(Light from) {
    calls.push_back("EnterGreen from " + std::to_string(static_cast<int>(from)));
    // The nested request is forced, so an undeclared transition cannot be the reason for a
    // refusal. That leaves the change still in progress.
    if (requestFromEnter) calls.push_back(ChangeCurrentState(Light::Amber, true) ? "nested ok" : "nested refused");
  }
  void ExitRed(Light to) { calls.push_back("ExitRed to " + std::to_string(static_cast<int>(to))); }
  void TickGreen() { ++greenTicks; }
};

// Finds the exact text anywhere in the recent log, so messages before or after it do not matter.
bool Logged(const std::string& text) {
  for (const auto& l : Platform::Log::Recent())
    if (l.text == text) return true;
  return false;
}
int CountLogged(const std::string& text) {
  int n = 0;
  // The comparison is evaluated before the addition, so a matching entry adds 1 and others add 0.
  for (const auto& l : Platform::Log::Recent()) n += l.text == text;
  return n;
}

class FsmTest : public testing::Test {
 protected:
  // SetUp runs after the members are built, so messages from creating the lamp are cleared along
  // with those of earlier tests.
  void SetUp() override { Platform::Log::Clear(); }
  Platform::Engine engine;
  // Must stay below engine: members are built in order of declaration, and the object is created
  // in that engine.
  Lamp* lamp = Platform::CreateGameObject("lamp")->AddComponent<Lamp>();
};
}  // namespace

TEST_F(FsmTest, BeforeInitialisationEveryOperationFailsWithTheLog) {
  // Even a forced change fails here. Forcing lifts the need for a declared transition, not the
  // need for initialisation.
  EXPECT_FALSE(lamp->ChangeCurrentState(Light::Green, true));
  EXPECT_FALSE(lamp->AddTransitionsToState(Light::Red, {Light::Green}, false));
  EXPECT_TRUE(Logged("Lamp: FiniteStateMachine is not initialized. You need to call InitializeFiniteStateMachine()."));
  engine.Tick(0.1f);  // nothing to run
}

TEST_F(FsmTest, InitialStateIsEnteredWithItsOwnValue) {
  lamp->InitializeFiniteStateMachine(Light::Green, true);
  EXPECT_EQ(lamp->CurrentState<Light>(), Light::Green);
  // There is no earlier state to come from, so the enter handler receives the initial state
  // itself, Green, which is 1.
  EXPECT_EQ(lamp->calls, std::vector<std::string>{"EnterGreen from 1"});
  EXPECT_TRUE(Logged("FiniteStateMachine : Lamp initialized with Green state."));
}

TEST_F(FsmTest, SecondInitialisationIsRefusedAndKeepsTheFirstState) {
  lamp->InitializeFiniteStateMachine(Light::Red, false);
  lamp->InitializeFiniteStateMachine(Light::Green, false);
  EXPECT_EQ(lamp->CurrentState<Light>(), Light::Red);
  EXPECT_TRUE(Logged("The FiniteStateMachine component on Lamp is already initialized."));
}

TEST_F(FsmTest, RegisteringAStateAgainIsRefused) {
  lamp->InitializeFiniteStateMachine(Light::Red, false);
  // Initialisation has already registered Amber, although only Red was named in the call.
  EXPECT_FALSE(lamp->CreateNewState(Light::Amber));
  EXPECT_TRUE(Logged("State Amber is already registered in Lamp."));
}

// One request made from Red, where only Green is declared. Either flag alone is enough to reach an
// undeclared target, and expected also decides which state the lamp must be in afterwards.
struct TransitionCase {
  const char* label;
  bool sourceForces;
  bool callForces;
  Light target;
  bool expected;
};

// TestWithParam is itself a testing::Test, so the log clearing and the engine are repeated here
// and not inherited from FsmTest.
class FsmTransitions : public testing::TestWithParam<TransitionCase> {
 protected:
  void SetUp() override { Platform::Log::Clear(); }
  Platform::Engine engine;
};

TEST_P(FsmTransitions, UndeclaredTransitionsNeedForcing) {
  const TransitionCase& c = GetParam();
  auto* lamp = Platform::CreateGameObject("lamp")->AddComponent<Lamp>();
  lamp->InitializeFiniteStateMachine(Light::Red, false);
  // The last argument belongs to the source state: when true, Red may also go to targets it has
  // not declared, without forcing by the call.
  lamp->AddTransitionsToState(Light::Red, {Light::Green}, c.sourceForces);
  EXPECT_EQ(lamp->ChangeCurrentState(c.target, c.callForces), c.expected) << c.label;
  EXPECT_EQ(lamp->CurrentState<Light>(), c.expected ? c.target : Light::Red);
  // The text names Amber outright, so a row that expects a refusal must have Amber as its target.
  if (!c.expected) {
    EXPECT_TRUE(Logged("Lamp requests transition: Red -> Amber is not a defined transition."));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FsmTransitions,
                         testing::Values(TransitionCase{"declared", false, false, Light::Green, true},
                                         TransitionCase{"undeclared", false, false, Light::Amber, false},
                                         TransitionCase{"forced by the call", false, true, Light::Amber, true},
                                         TransitionCase{"forced by the source", true, false, Light::Amber, true}));

TEST_F(FsmTest, TransitionRunsExitThenEnterAndTakesOverTheTick) {
  lamp->InitializeFiniteStateMachine(Light::Red, true);
  lamp->AddTransitionsToState(Light::Red, {Light::Green}, false);
  engine.Tick(0.1f);
  EXPECT_EQ(lamp->greenTicks, 0) << "Red has no Tick method";
  ASSERT_TRUE(lamp->ChangeCurrentState(Light::Green));
  // Each handler receives the state at the other end of the change: exit gets the target Green, 1,
  // and enter gets the source Red, 0.
  EXPECT_EQ(lamp->calls, (std::vector<std::string>{"ExitRed to 1", "EnterGreen from 0"}));
  EXPECT_TRUE(Logged("Lamp transition: Red -> Green."));
  // Only these two ticks count. The one spent in Red added nothing, and the transition itself runs
  // no tick.
  engine.Tick(0.1f);
  engine.Tick(0.1f);
  EXPECT_EQ(lamp->greenTicks, 2);
}

TEST_F(FsmTest, TransitionFromInsideEnterIsRefused) {
  lamp->InitializeFiniteStateMachine(Light::Red, true);
  lamp->AddTransitionsToState(Light::Red, {Light::Green}, false);
  lamp->requestFromEnter = lamp;
  ASSERT_TRUE(lamp->ChangeCurrentState(Light::Green));
  // The refusal touches only the nested request. The outer change still completes and leaves the
  // lamp in Green.
  EXPECT_EQ(lamp->calls.back(), "nested refused");
  EXPECT_EQ(lamp->CurrentState<Light>(), Light::Green);
  EXPECT_TRUE(Logged("Lamp requests transition to state Amber when still transitioning."));
}

TEST_F(FsmTest, AddingATransitionTwiceLogsOnceAndKeepsOne) {
  lamp->InitializeFiniteStateMachine(Light::Red, false);
  lamp->AddTransitionsToState(Light::Red, {Light::Green}, false);
  // Green is already declared, so it is logged and skipped, while Amber in the same call is still
  // added.
  lamp->AddTransitionsToState(Light::Red, {Light::Green, Light::Amber}, false);
  EXPECT_EQ(CountLogged("State: Red already contains a transition for Green in Lamp."), 1);
  EXPECT_TRUE(lamp->IsLegalTransition(Light::Red, Light::Amber));
  EXPECT_TRUE(lamp->IsLegalTransition(Light::Red, Light::Green));
  // Declarations run one way: Red to Green does not allow Green to Red.
  EXPECT_FALSE(lamp->IsLegalTransition(Light::Green, Light::Red));
}

TEST(BobScript, DeclaredTransitionsOfTheExample) {
  Platform::Engine engine;
  Platform::Log::Clear();
  // No initialising call follows, yet bob is already in Start, so the component sets up its own
  // machine when it is created.
  auto* bob = Platform::CreateGameObject("bob")->AddComponent<BobScript>();
  EXPECT_EQ(bob->CurrentBobState(), BobStates::Start);
  // The order of these requests matters, because each starts from the state left by the last
  // success. The refused Run leaves bob in Start, which is why Walk can follow.
  EXPECT_FALSE(bob->ChangeCurrentState(BobStates::Run));
  EXPECT_TRUE(Logged("BobScript requests transition: Start -> Run is not a defined transition."));
  EXPECT_TRUE(bob->ChangeCurrentState(BobStates::Walk));
  EXPECT_TRUE(bob->ChangeCurrentState(BobStates::Run));
  EXPECT_TRUE(bob->ChangeCurrentState(BobStates::Pause));
  EXPECT_FALSE(bob->ChangeCurrentState(BobStates::Die)) << "Pause goes only to Walk, Attack, Run";
  EXPECT_TRUE(bob->ChangeCurrentState(BobStates::Attack));
  EXPECT_TRUE(bob->ChangeCurrentState(BobStates::Die));
  // From Die the request for Walk is refused while Start is accepted, which closes the loop.
  EXPECT_FALSE(bob->ChangeCurrentState(BobStates::Walk));
  EXPECT_TRUE(bob->ChangeCurrentState(BobStates::Start));
}
