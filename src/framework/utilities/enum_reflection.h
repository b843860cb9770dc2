#pragma once
// Member names and values of an enumeration, read from the compiler, so that
// texts like "Walk" or "AutoTap" come from the enumeration itself and cannot
// drift from it. Members are looked for in [0, kEnumScanEnd); the enumeration
// must be scoped or have a fixed underlying type (every one in the game is).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace TovmarGame::Utilities {

inline constexpr int kEnumScanEnd = 64;

namespace Detail {
template <auto V>
constexpr std::string_view EnumValueName() {
  // GCC: "... [with auto V = ns::E::Walk; ...]"; an unnamed value shows as "(ns::E)7".
  std::string_view f = __PRETTY_FUNCTION__;
  const size_t start = f.find("V = ") + 4;
  const size_t end = f.find_first_of(";]", start);
  std::string_view v = f.substr(start, end - start);
  if (v.empty() || v.front() == '(' || (v.front() >= '0' && v.front() <= '9') || v.front() == '-') return {};
  const size_t cut = v.rfind("::");
  return cut == std::string_view::npos ? v : v.substr(cut + 2);
}

template <class E, int... I>
constexpr std::array<std::string_view, sizeof...(I)> EnumNameTable(std::integer_sequence<int, I...>) {
  return {EnumValueName<static_cast<E>(I)>()...};
}

template <class E>
struct EnumTable {
  static constexpr auto names = EnumNameTable<E>(std::make_integer_sequence<int, kEnumScanEnd>{});
};
}  // namespace Detail

// The member's name, or empty when the value names no member.
template <class E>
constexpr std::string_view EnumName(E value) {
  static_assert(std::is_enum_v<E>);
  const auto i = static_cast<long long>(value);
  if (i < 0 || i >= kEnumScanEnd) return {};
  return Detail::EnumTable<E>::names[static_cast<size_t>(i)];
}

// The member's name, or the value's decimal digits when it names no member,
// as the engine's enum-to-text gives them: stored keys are built from these.
template <class E>
std::string EnumText(E value) {
  const std::string_view name = EnumName(value);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<long long>(value));
}

// Every member in value order.
template <class E>
std::vector<E> EnumValues() {
  static_assert(std::is_enum_v<E>);
  std::vector<E> out;
  for (int i = 0; i < kEnumScanEnd; ++i)
    if (!Detail::EnumTable<E>::names[static_cast<size_t>(i)].empty()) out.push_back(static_cast<E>(i));
  return out;
}

// The member of that name.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  static_assert(std::is_enum_v<E>);
  for (int i = 0; i < kEnumScanEnd; ++i)
    if (!name.empty() && Detail::EnumTable<E>::names[static_cast<size_t>(i)] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace TovmarGame::Utilities
