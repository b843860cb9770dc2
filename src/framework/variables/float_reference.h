#pragma once
// A float field that holds either a constant or a link to a FloatVariable.
#include "framework/variables/float_variable.h"

namespace TovmarGame::VariablesReferences {

class FloatReference {
 public:
  bool useConstant = true;
  float constantValue = 0;
  FloatVariable* variable = nullptr;

  FloatReference() = default;
  FloatReference(float value) : constantValue(value) {}

  // With no variable linked the constant is all there is to read.
  float Value() const { return (useConstant || !variable) ? constantValue : variable->value; }
  operator float() const { return Value(); }
};

}  // namespace TovmarGame::VariablesReferences
