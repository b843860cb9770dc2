#pragma once
// A field that holds either a constant or a link to a shared variable.
namespace TovmarGame::VariablesReferences {

template <class T, class V>
class BaseReference {
 public:
  bool useConstant = true;
  T constantValue{};
  V* variable = nullptr;

  BaseReference() = default;
  BaseReference(T value) : constantValue(value) {}

  // With no variable linked the constant is all there is to read.
  T Value() const { return (useConstant || !variable) ? constantValue : variable->Value(); }
  operator T() const { return Value(); }
};

}  // namespace TovmarGame::VariablesReferences
