#pragma once
// An animation controller as a state record: the game sets named triggers,
// bools, floats and ints and asks for states by name; whatever draws the
// object reads them (and consumes triggers) to drive its own visuals. It
// owns no clips. Parameters are created on first write; a read of a
// parameter never written gives the type's default.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace Platform {

class Animator : public Component {
 public:
  float speed = 1.0f;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  // True once per SetTrigger: reads and clears it, as a transition would.
  bool ConsumeTrigger(std::string_view name);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  void Play(std::string_view stateName);
  const std::string& currentState() const { return currentState_; }
  // Scaled seconds since the current state began, advanced by Update.
  float stateTime() const { return stateTime_; }

  void Update() override;

  // Raised on SetTrigger (name) and on Play (state name).
  Event<const std::string&> onTrigger;
  Event<const std::string&> onPlay;

 private:
  enum class Kind { Trigger, Bool, Float, Int };
  struct Parameter {
    std::string name;
    Kind kind;
    double number = 0;  // bools and triggers as 0 / 1; every int is exact in a double
  };
  Parameter& Write(std::string_view name, Kind kind);
  const Parameter* Find(std::string_view name, Kind kind) const;

  std::vector<Parameter> parameters_;
  std::string currentState_;
  float stateTime_ = 0;
};

}  // namespace Platform
