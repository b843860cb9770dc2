#pragma once
// Enumerations from texts and numbers, and the list of an enumeration's
// members. Names come from the enumeration itself (enum_reflection.h).
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/utilities/enum_reflection.h"
#include "framework/utilities/type_name.h"

namespace TovmarGame::Utilities::Extensions {

class TypeExtensions {
 public:
  // A member name or a decimal number (surrounding blanks allowed); any
  // other text fails with std::invalid_argument.
  template <class T>
  static T ToEnum(std::string_view text) {
    static_assert(std::is_enum_v<T>);
    const std::string_view trimmed = Trim(text);
    if (auto named = EnumFromName<T>(trimmed)) return *named;
    long long number = 0;
    const char* end = trimmed.data() + trimmed.size();
    auto [ptr, ec] = std::from_chars(trimmed.data(), end, number);
    if (trimmed.empty() || ec != std::errc() || ptr != end)
      throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
    return static_cast<T>(number);
  }
  template <class T>
  static T ToEnum(int number) {
    return ToEnum<T>(std::to_string(number));
  }

  template <class T>
  static std::vector<T> Values() {
    if constexpr (std::is_enum_v<T>) {
      return EnumValues<T>();
    } else {
      throw std::invalid_argument(std::string(ClassName<T>()) + " is not an enum type");
    }
  }

 private:
  static std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
  }
};

}  // namespace TovmarGame::Utilities::Extensions
