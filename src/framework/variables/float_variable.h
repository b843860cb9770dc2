#pragma once
// A shared asset holding one float that changes by addition.
namespace TovmarGame::VariablesReferences {

class FloatVariable {
 public:
  float value = 0;

  void SetValue(float val) { value = val; }
  void SetValue(const FloatVariable& val) { value = val.value; }
  void ApplyChange(float amount) { value += amount; }
  void ApplyChange(const FloatVariable& amount) { value += amount.value; }
};

}  // namespace TovmarGame::VariablesReferences
