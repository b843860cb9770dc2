/*
 * Checks the text forms of types and enumerators: class names without their namespace, and enum
 * values turned into names and back.
 */
#include <gtest/gtest.h>

#include "framework/utilities/enum_reflection.h"
#include "framework/utilities/type_name.h"

namespace Outer::Inner {
struct Widget {};
template <class T>
struct Box {};
enum class Mode : int { Off = 0, On = 1, Blink = 7 };
}  // namespace Outer::Inner

using namespace TovmarGame::Utilities;

TEST(TypeName, ClassNamesLoseTheirNamespace) {
  EXPECT_EQ(ClassName<Outer::Inner::Widget>(), "Widget");
  EXPECT_EQ(ClassName(typeid(Outer::Inner::Widget)), "Widget");
  // The cut stops at the template bracket, so qualifiers inside the arguments stay.
  EXPECT_EQ(StripNamespace("a::B<c::D>"), "B<c::D>");
  EXPECT_EQ(ClassName(typeid(Outer::Inner::Box<Outer::Inner::Widget>)), "Box<Outer::Inner::Widget>");
}

TEST(EnumReflection, NamesAndValues) {
  using Outer::Inner::Mode;
  EXPECT_EQ(EnumName(Mode::Blink), "Blink");
  // No enumerator has the value 3: EnumName() gives empty text, while EnumText() below falls back
  // to the digits.
  EXPECT_EQ(EnumName(static_cast<Mode>(3)), "");
  EXPECT_EQ(EnumValues<Mode>(), (std::vector<Mode>{Mode::Off, Mode::On, Mode::Blink}));
  EXPECT_EQ(EnumFromName<Mode>("On"), Mode::On);
  // Names match by exact case.
  EXPECT_FALSE(EnumFromName<Mode>("on").has_value());
  EXPECT_EQ(EnumText(Mode::Blink), "Blink");
  EXPECT_EQ(EnumText(static_cast<Mode>(3)), "3");
  EXPECT_EQ(EnumText(static_cast<Mode>(-2)), "-2");
  EXPECT_EQ(EnumText(static_cast<Mode>(kEnumScanEnd)), std::to_string(kEnumScanEnd));
}
