#pragma once
// Class names as the game shows them: without namespace ("GameManager", not
// "TovmarGame::Managers::GameManager"). Singletons name their objects with it,
// settings assets are looked up by it, and the state machine logs it.
#include <string>
#include <string_view>
#include <typeinfo>

namespace TovmarGame::Utilities {

// The last name of a qualified C++ type name, keeping template arguments
// whole ("a::B<c::D>" gives "B<c::D>").
std::string_view StripNamespace(std::string_view qualified);

// Demangled class name of a run-time type, without namespace.
std::string ClassName(const std::type_info& type);

namespace Detail {
template <class T>
constexpr std::string_view RawTypeName() {
  // "... [with T = ns::Name; std::string_view = ...]" (GCC) or "[T = ns::Name]" (Clang).
  std::string_view f = __PRETTY_FUNCTION__;
  const size_t start = f.find("T = ") + 4;
  size_t end = f.find_first_of(";]", start);
  return f.substr(start, end - start);
}
}  // namespace Detail

// Compile-time class name of T, without namespace; static storage.
template <class T>
std::string_view ClassName() {
  static const std::string_view name = StripNamespace(Detail::RawTypeName<T>());
  return name;
}

}  // namespace TovmarGame::Utilities
