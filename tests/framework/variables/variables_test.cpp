/*
 * Checks shared variables and the references that read either a constant of their own or a linked
 * variable. Which one is read is decided at each access, so later changes show at once.
 */
#include <gtest/gtest.h>

#include "framework/variables/base_reference.h"
#include "framework/variables/base_variable.h"
#include "framework/variables/float_reference.h"
#include "framework/variables/float_variable.h"

using namespace TovmarGame::VariablesReferences;

TEST(FloatVariable, ApplyChangeAdds) {
  FloatVariable v;
  v.SetValue(1);
  v.ApplyChange(2.5f);
  EXPECT_FLOAT_EQ(v.value, 3.5f);
  FloatVariable other;
  other.value = 0.5f;
  v.ApplyChange(other);
  EXPECT_FLOAT_EQ(v.value, 4.0f);
  v.SetValue(other);
  EXPECT_FLOAT_EQ(v.value, 0.5f);
}

TEST(FloatReference, ConstantWinsOverALinkedVariableUntilSwitchedOff) {
  FloatVariable shared;
  shared.value = 9;
  // Building from a number stores it as the constant and turns useConstant on.
  FloatReference ref(4);
  EXPECT_TRUE(ref.useConstant);
  ref.variable = &shared;
  EXPECT_FLOAT_EQ(ref, 4.0f);
  ref.useConstant = false;
  EXPECT_FLOAT_EQ(ref.Value(), 9.0f);
  shared.value = 11;
  EXPECT_FLOAT_EQ(ref, 11.0f) << "reads the variable's current value";
  ref.variable = nullptr;
  EXPECT_FLOAT_EQ(ref.Value(), 4.0f) << "no variable linked: the constant";
}

TEST(BaseVariable, ApplyChangeDoesNothingInTheBase) {
  BaseVariable<int> v;
  // FloatVariable adds the change, but the generic base has no addition to apply, so 3 stays 3.
  v.SetValue(3);
  v.ApplyChange(5);
  EXPECT_EQ(v.Value(), 3);
  BaseReference<int, BaseVariable<int>> ref;
  ref.variable = &v;
  ref.useConstant = false;
  EXPECT_EQ(static_cast<int>(ref), 3);
}
