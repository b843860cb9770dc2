#pragma once
// Text helpers: truncation, the text between two anchors, emptying tagged
// runs, and formatting an object's members by name into a template text.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace TovmarGame::Utilities::Extensions {

enum class StringComparison : int { Ordinal = 0, OrdinalIgnoreCase = 1 };

// One named member of a type that ToString can format: turns the object's
// member into text, with the placeholder's format ("F2", "N0", "D3", "0.00")
// or none.
template <class T>
struct FormatMember {
  std::string name;
  std::function<std::string(const T&, std::optional<std::string_view> format)> text;
};

// Text of a number in a format (invariant culture): "F<n>" fixed decimals,
// "N<n>" the same with thousands separators, "D<n>" zero-padded integers,
// "0.00"-like patterns by their number of decimals; anything else, or no
// format, gives the plain text.
std::string FormatValue(double value, bool integral, std::optional<std::string_view> format);
std::string FormatValue(const std::string& value, std::optional<std::string_view> format);

// A member table entry for a field: FormatField<Offer>("price", &Offer::price).
template <class T, class M>
FormatMember<T> FormatField(std::string name, M T::*field) {
  return {std::move(name), [field](const T& object, std::optional<std::string_view> format) {
            const M& v = object.*field;
            if constexpr (std::is_arithmetic_v<M>) {
              return FormatValue(static_cast<double>(v), std::is_integral_v<M>, format);
            } else {
              return FormatValue(std::string(v), format);
            }
          }};
}

class StringExtensions {
 public:
  static std::string Truncate(std::string_view value, int maxLength);

  // The text after the first `from` up to the next `until` (from the start
  // for an empty `from`, to the end for an empty `until`); a missing anchor
  // fails with std::invalid_argument.
  static std::string Substring(std::string_view text, std::string_view from, std::string_view until,
                               StringComparison comparison = StringComparison::Ordinal);

  // Every shortest startTag...endTag run, scanned from the right, emptied to
  // startTag + endTag.
  static std::string RemoveBetween(std::string_view sourceString, std::string_view startTag,
                                   std::string_view endTag);

  // "{name}" and "{name:format}" replaced by the member of that name from
  // the table; a name the table lacks keeps its placeholder, braces included.
  template <class T>
  static std::string ToString(const T& anObject, std::string_view aFormat,
                              const std::vector<FormatMember<T>>& members) {
    return FormatByName(aFormat, [&](std::string_view name, std::optional<std::string_view> format)
                                     -> std::optional<std::string> {
      for (const FormatMember<T>& m : members)
        if (m.name == name) return m.text(anObject, format);
      return std::nullopt;
    });
  }

  using MemberLookup =
      std::function<std::optional<std::string>(std::string_view name, std::optional<std::string_view> format)>;
  static std::string FormatByName(std::string_view aFormat, const MemberLookup& lookup);
};

}  // namespace TovmarGame::Utilities::Extensions
