/*
 * Drives an example character from the keyboard through the state machine base. Awake registers
 * the states and their allowed moves; Update turns key presses into change requests, then lets the
 * base tick the current state. The base calls the Enter and Tick methods through the table from
 * StateMethods. EnterPause stores the state that TogglePause later returns to.
 */
#include "framework/fsm/bob_script.h"

#include "framework/utilities/enum_reflection.h"
#include "framework/utilities/tovmar_logger.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"

namespace TovmarGame::FiniteStateMachineSystem::Example {

using Utilities::TovmarLogger;

void BobScript::Awake() {
  // Has to come first: AddTransitionsToState registers nothing before initialisation.
  InitializeFiniteStateMachine(BobStates::Start, debug);
  AddTransitionsToState(BobStates::Start, {BobStates::Walk}, false);
  AddTransitionsToState(BobStates::Walk, {BobStates::Run, BobStates::Attack, BobStates::Pause, BobStates::Die}, false);
  AddTransitionsToState(BobStates::Run, {BobStates::Walk, BobStates::Attack, BobStates::Pause, BobStates::Die}, false);
  AddTransitionsToState(BobStates::Attack, {BobStates::Walk, BobStates::Run, BobStates::Pause, BobStates::Die},
                        false);
  // Holds each state that may enter Pause, so resuming is a legal transition. Die is absent, so D
  // is refused while paused.
  AddTransitionsToState(BobStates::Pause, {BobStates::Walk, BobStates::Attack, BobStates::Run}, false);
  AddTransitionsToState(BobStates::Die, {BobStates::Start}, false);
}

FiniteStateMachine::StateMethodTable BobScript::StateMethods() {
  return {
      Method("EnterWalk", this, &BobScript::EnterWalk),     Method("TickWalk", this, &BobScript::TickWalk),
      Method("EnterRun", this, &BobScript::EnterRun),       Method("TickRun", this, &BobScript::TickRun),
      Method("EnterAttack", this, &BobScript::EnterAttack), Method("EnterDie", this, &BobScript::EnterDie),
      Method("EnterPause", this, &BobScript::EnterPause),
  };
}

void BobScript::Update() {
  using Platform::Input;
  using Platform::KeyCode;
  // The checks are independent and run in this order: R and A pressed in one frame while walking
  // lead through Run to Attack.
  if (Input::GetKeyDown(KeyCode::W)) ChangeCurrentState(BobStates::Walk);
  if (Input::GetKeyDown(KeyCode::R)) ChangeCurrentState(BobStates::Run);
  if (Input::GetKeyDown(KeyCode::A)) ChangeCurrentState(BobStates::Attack);
  if (Input::GetKeyDown(KeyCode::D)) ChangeCurrentState(BobStates::Die);
  if (Input::GetKeyDown(KeyCode::P)) TogglePause();
  // This override replaces the base's Update, so without this call no Tick method runs. Coming
  // after the keys, it ticks a newly entered state in the same frame.
  FiniteStateMachine::Update();
}

void BobScript::TogglePause() {
  if (CurrentBobState() == BobStates::Pause) {
    ChangeCurrentState(_stateBeforePause);
  } else {
    ChangeCurrentState(BobStates::Pause);
  }
}

void BobScript::EnterWalk(BobStates from) {
  TovmarLogger::Log("Bob walks (from " + std::string(Utilities::EnumName(from)) + ")");
}
// Scaling by the frame time keeps the speed independent of the frame rate: 1.5 over a 0.02 s frame
// is a step of 0.03.
void BobScript::TickWalk() { transform()->Translate(transform()->forward() * walkSpeed * Platform::Time::deltaTime()); }
void BobScript::EnterRun(BobStates from) {
  TovmarLogger::Log("Bob runs (from " + std::string(Utilities::EnumName(from)) + ")");
}
void BobScript::TickRun() { transform()->Translate(transform()->forward() * runSpeed * Platform::Time::deltaTime()); }
void BobScript::EnterAttack(BobStates /*from*/) { TovmarLogger::Log("Bob attacks"); }
void BobScript::EnterDie(BobStates /*from*/) { TovmarLogger::Log("Bob dies"); }
// Runs only for an accepted change, so a refused pause leaves the remembered state as it was.
void BobScript::EnterPause(BobStates from) { _stateBeforePause = from; }

}  // namespace TovmarGame::FiniteStateMachineSystem::Example
