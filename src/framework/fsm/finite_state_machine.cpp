/*
 * Runs a set of enumeration states, each holding its callbacks and its list of allowed targets.
 * Initialisation reads the subclass's method table, creates the states and binds methods to them
 * by name; transitions can be added only after that. A change request is checked against the
 * lists, then runs Exit and Enter before the current state moves on. The per-frame functions
 * forward to the current state, and do nothing while there is none.
 */
#include "framework/fsm/finite_state_machine.h"

#include <algorithm>
#include <typeinfo>

#include "framework/utilities/type_name.h"
#include "platform/core/log.h"

namespace TovmarGame::FiniteStateMachineSystem {

using Platform::Log;

// Through the dereferenced this, typeid yields the subclass, so the logs name the actual
// component.
std::string FiniteStateMachine::TypeName() const { return Utilities::ClassName(typeid(*this)); }

bool FiniteStateMachine::CheckInitialized() {
  if (_initialized) return true;
  Log::Error(TypeName() + ": FiniteStateMachine is not initialized. You need to call InitializeFiniteStateMachine().");
  return false;
}

FiniteStateMachine::State* FiniteStateMachine::Find(const Key& state) {
  // Values are plain ints, so without this check value 1 of another enumeration would match this
  // machine's state 1.
  if (state.type != _stateType) return nullptr;
  auto it = _states.find(state.value);
  return it == _states.end() ? nullptr : &it->second;
}

void FiniteStateMachine::Initialize(const Key& initial, const std::vector<Key>& all, bool debug) {
  if (_initialized) {
    Log::Error("The FiniteStateMachine component on " + TypeName() + " is already initialized.");
    return;
  }
  // Set before the loop because CreateState refuses to work on an uninitialised machine.
  _initialized = true;
  _states.clear();
  _stateType = initial.type;
  // Fetched before the states are created, since BindMethods searches this table for each of them.
  _methods = StateMethods();
  for (const Key& k : all) CreateState(k);

  _currentState = Find(initial);
  _inTransition = false;
  _debugMode = debug;
  if (!_currentState) return;  // a value that names no member
  // There is no state to leave yet, so the first Enter receives its own state's value.
  _currentState->enterMethod(_currentState->name);
  if (_debugMode)
    Log::Info("FiniteStateMachine : " + TypeName() + " initialized with " + _currentState->label + " state.");
}

void FiniteStateMachine::BindMethods(State& state) const {
  auto find = [&](std::string_view prefix) -> const StateMethod* {
    const std::string name = std::string(prefix) + state.label;
    for (const StateMethod& m : _methods)
      if (m.name == name) return &m;
    return nullptr;
  };
  auto bindFrame = [&](std::string_view prefix, std::function<void()>& slot) {
    // With no match the slot keeps its empty default, which is why callers invoke it without
    // testing. A method that takes a state is not bound to a per-frame slot.
    if (const StateMethod* m = find(prefix); m && m->frame) slot = m->frame;
  };
  auto bindTransition = [&](std::string_view prefix, std::function<void(int)>& slot) {
    const StateMethod* m = find(prefix);
    if (!m) return;
    if (m->transition) {
      slot = m->transition;
    } else if (m->frame) {
      // Adapts an Enter or Exit method without arguments by dropping the state value.
      slot = [f = m->frame](int) { f(); };
    }
  };
  bindTransition("Enter", state.enterMethod);
  bindFrame("Tick", state.tickMethod);
  bindFrame("PhysicsTick", state.physicsTickMethod);
  bindFrame("LateTick", state.lateTickMethod);
  bindTransition("Exit", state.exitMethod);
}

bool FiniteStateMachine::CreateState(const Key& state) {
  if (!CheckInitialized()) return false;
  if (state.type != _stateType || state.label.empty()) return false;
  if (_states.count(state.value)) {
    Log::Error("State " + std::string(state.label) + " is already registered in " + TypeName() + ".");
    return false;
  }
  State s;
  s.name = state.value;
  s.label = std::string(state.label);
  BindMethods(s);
  // Inserting into a std::map leaves existing elements in place, so _currentState stays valid when
  // states are added later.
  _states.emplace(state.value, std::move(s));
  return true;
}

bool FiniteStateMachine::AddTransitions(const Key& source, const std::vector<Key>& targets, bool forceTransition) {
  if (!CheckInitialized()) return false;
  State* s = Find(source);
  if (!s) return false;
  // Each call overwrites this flag while the targets accumulate: a later call passing false ends
  // an earlier true.
  s->forceTransition = forceTransition;
  for (const Key& t : targets) {
    // A duplicate is logged and skipped, the remaining targets are still added and the result
    // stays true. Whether a target is registered is checked only when a change is judged.
    if (std::find(s->transitions.begin(), s->transitions.end(), t.value) != s->transitions.end()) {
      Log::Error("State: " + s->label + " already contains a transition for " + std::string(t.label) + " in " +
                 TypeName() + ".");
      continue;
    }
    s->transitions.push_back(t.value);
  }
  return true;
}

bool FiniteStateMachine::IsLegal(const Key& from, const Key& to) {
  if (!CheckInitialized()) return false;
  State* f = Find(from);
  if (!f || !Find(to)) return false;
  // With the flag set, the source may go to any registered state, itself included.
  return f->forceTransition ||
         std::find(f->transitions.begin(), f->transitions.end(), to.value) != f->transitions.end();
}

bool FiniteStateMachine::ChangeState(const Key& to, bool forceTransition) {
  if (!CheckInitialized()) return false;
  // Exit and Enter methods run inside a transition, so a change they request ends here and is not
  // queued.
  if (_inTransition) {
    if (_debugMode)
      Log::Warning(TypeName() + " requests transition to state " + std::string(to.label) +
                   " when still transitioning.");
    return false;
  }
  State* next = Find(to);
  const std::string currentLabel = _currentState ? _currentState->label : std::string();
  // Forcing cannot reach a state that was never registered.
  const bool legal = _currentState && next &&
                     (forceTransition || IsLegal(Key{_stateType, _currentState->name, currentLabel}, to));
  if (!legal) {
    Log::Error(TypeName() + " requests transition: " + currentLabel + " -> " + std::string(to.label) +
               " is not a defined transition.");
    return false;
  }
  if (_debugMode) Log::Info(TypeName() + " transition: " + currentLabel + " -> " + next->label + ".");

  State* previous = _currentState;
  _inTransition = true;
  // _currentState moves only after both callbacks. Going from Walk to Run, Run's Enter method
  // receives Walk, and CurrentState() still reports Walk while it runs.
  previous->exitMethod(next->name);
  next->enterMethod(previous->name);
  _currentState = next;
  _inTransition = false;
  return true;
}

void FiniteStateMachine::Update() {
  // If the tick method changes the state, the new state's tick waits for the next Update.
  if (_currentState) _currentState->tickMethod();
}
void FiniteStateMachine::FixedUpdate() {
  if (_currentState) _currentState->physicsTickMethod();
}
void FiniteStateMachine::LateUpdate() {
  if (_currentState) _currentState->lateTickMethod();
}

}  // namespace TovmarGame::FiniteStateMachineSystem
