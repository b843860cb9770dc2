#pragma once
// A shared asset holding one value. ApplyChange is for typed variables to
// give a meaning to; the base does nothing with it.
namespace TovmarGame::VariablesReferences {

template <class T>
class BaseVariable {
 public:
  T value{};

  virtual ~BaseVariable() = default;

  const T& Value() const { return value; }
  void SetValue(T val) { value = val; }
  void SetValue(const BaseVariable& val) { value = val.Value(); }
  virtual void ApplyChange(T /*amount*/) {}
  virtual void ApplyChange(const BaseVariable& /*amount*/) {}
};

}  // namespace TovmarGame::VariablesReferences
