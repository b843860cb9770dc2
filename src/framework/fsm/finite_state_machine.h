#pragma once
// Base component for behaviour as a set of states of an enumeration. Owns
// the states, the current one and the declared transitions; runs the
// current state's Tick, PhysicsTick and LateTick methods every frame,
// physics step and late frame; logs misuse to the engine log.
//
// State methods are found by name (prefix + state name: "EnterWalk",
// "TickWalk", "PhysicsTickWalk", "LateTickWalk", "ExitWalk"). A subclass
// lists the ones it has in StateMethods(); a name it does not list does
// nothing:
//
//   StateMethodTable StateMethods() override {
//     return {Method("EnterWalk", this, &BobScript::EnterWalk),
//             Method("TickWalk", this, &BobScript::TickWalk)};
//   }
//
// Enter and Exit methods receive the state left (or entered) and may take
// the enumeration or nothing; the per-frame methods take nothing. The table
// is read once, by InitializeFiniteStateMachine: call that from Awake (a
// constructor cannot reach the subclass's table yet).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/utilities/enum_reflection.h"
#include "platform/core/component.h"

namespace TovmarGame::FiniteStateMachineSystem {

class FiniteStateMachine : public Platform::Component {
 public:
  struct StateMethod {
    std::string name;
    std::function<void()> frame;          // a method without arguments
    std::function<void(int)> transition;  // a method taking a state
  };
  using StateMethodTable = std::vector<StateMethod>;

  struct State {
    int name = 0;
    std::string label;  // the member's name, for the logs
    std::function<void()> tickMethod = [] {};
    std::function<void()> physicsTickMethod = [] {};
    std::function<void()> lateTickMethod = [] {};
    std::function<void(int)> enterMethod = [](int) {};
    std::function<void(int)> exitMethod = [](int) {};
    bool forceTransition = false;
    std::vector<int> transitions;
  };

  template <class T>
  void InitializeFiniteStateMachine(T initialState, bool debug) {
    static_assert(std::is_enum_v<T>);
    std::vector<Key> all;
    for (T v : Utilities::EnumValues<T>()) all.push_back(KeyOf(v));
    Initialize(KeyOf(initialState), all, debug);
  }
  template <class T>
  bool CreateNewState(T state) {
    return CreateState(KeyOf(state));
  }
  template <class T>
  bool AddTransitionsToState(T sourceState, const std::vector<T>& transitions, bool forceTransition) {
    std::vector<Key> keys;
    for (T t : transitions) keys.push_back(KeyOf(t));
    return AddTransitions(KeyOf(sourceState), keys, forceTransition);
  }
  template <class T>
  bool IsLegalTransition(T fromState, T toState) {
    return IsLegal(KeyOf(fromState), KeyOf(toState));
  }
  template <class T>
  bool ChangeCurrentState(T newState, bool forceTransition = false) {
    return ChangeState(KeyOf(newState), forceTransition);
  }
  // The current state's value (0 before initialisation).
  template <class T>
  T CurrentState() const {
    return static_cast<T>(_currentState ? _currentState->name : 0);
  }
  bool initialized() const { return _initialized; }

  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 protected:
  virtual StateMethodTable StateMethods() { return {}; }

  template <class Self>
  static StateMethod Method(std::string name, Self* self, void (Self::*method)()) {
    return {std::move(name), [self, method] { (self->*method)(); }, {}};
  }
  template <class Self, class E>
  static StateMethod Method(std::string name, Self* self, void (Self::*method)(E)) {
    static_assert(std::is_enum_v<E>);
    return {std::move(name), {}, [self, method](int s) { (self->*method)(static_cast<E>(s)); }};
  }

 private:
  // A state as the templates pass it on: its enumeration, value and name.
  struct Key {
    std::type_index type;
    int value;
    std::string_view label;
  };
  template <class T>
  static Key KeyOf(T v) {
    static_assert(std::is_enum_v<T>);
    return {std::type_index(typeid(T)), static_cast<int>(v), Utilities::EnumName(v)};
  }

  void Initialize(const Key& initial, const std::vector<Key>& all, bool debug);
  bool CreateState(const Key& state);
  bool AddTransitions(const Key& source, const std::vector<Key>& targets, bool forceTransition);
  bool IsLegal(const Key& from, const Key& to);
  bool ChangeState(const Key& to, bool forceTransition);

  bool CheckInitialized();
  State* Find(const Key& state);
  std::string TypeName() const;
  void BindMethods(State& state) const;

  std::map<int, State> _states;
  std::type_index _stateType = typeid(void);
  State* _currentState = nullptr;  // into _states, which never drops one
  bool _inTransition = false;
  bool _initialized = false;
  bool _debugMode = false;
  StateMethodTable _methods;
};

}  // namespace TovmarGame::FiniteStateMachineSystem
