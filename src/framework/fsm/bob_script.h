#pragma once
// The state machine's example: Bob starts, walks, runs, attacks, dies and
// pauses. Keys W, R, A and D ask for Walk, Run, Attack and Die; P pauses and
// resumes the state Bob paused in. Bob moves forward while walking or
// running. Listens to the keyboard; raises nothing.
#include "framework/fsm/finite_state_machine.h"

namespace TovmarGame::FiniteStateMachineSystem::Example {

enum class BobStates : int { Start = 0, Walk = 1, Run = 2, Attack = 3, Die = 4, Pause = 5 };

class BobScript : public FiniteStateMachine {
 public:
  float walkSpeed = 1.5f;
  float runSpeed = 4.0f;
  bool debug = true;

  void Awake() override;
  void Update() override;

  BobStates CurrentBobState() const { return CurrentState<BobStates>(); }

 protected:
  StateMethodTable StateMethods() override;

 private:
  void TogglePause();
  void EnterWalk(BobStates from);
  void TickWalk();
  void EnterRun(BobStates from);
  void TickRun();
  void EnterAttack(BobStates from);
  void EnterDie(BobStates from);
  void EnterPause(BobStates from);

  BobStates _stateBeforePause = BobStates::Walk;
};

}  // namespace TovmarGame::FiniteStateMachineSystem::Example
