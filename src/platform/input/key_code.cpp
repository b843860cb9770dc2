/*
 * Translates script key names to KeyCode values and back. Letters and digits are computed from
 * their distance to the first of their run in the enum, while the other keys are searched for in
 * one table that serves both directions.
 */
#include "platform/input/key_code.h"

#include <array>
#include <cctype>
#include <string>

namespace Platform {

namespace {

struct NamedKey {
  std::string_view name;
  KeyCode key;
};

// Names must be lower case, since the look-up lowers its input first. Return is listed twice: both
// names find it, but the reverse search stops at the first match, so "return" must stay ahead of
// "enter".
constexpr std::array kSpecialKeys = {
    NamedKey{"space", KeyCode::Space},         NamedKey{"escape", KeyCode::Escape},
    NamedKey{"return", KeyCode::Return},       NamedKey{"enter", KeyCode::Return},
    NamedKey{"backspace", KeyCode::Backspace}, NamedKey{"tab", KeyCode::Tab},
    NamedKey{"delete", KeyCode::Delete},       NamedKey{"left", KeyCode::LeftArrow},
    NamedKey{"right", KeyCode::RightArrow},    NamedKey{"up", KeyCode::UpArrow},
    NamedKey{"down", KeyCode::DownArrow},      NamedKey{"left shift", KeyCode::LeftShift},
    NamedKey{"right shift", KeyCode::RightShift},
    NamedKey{"left ctrl", KeyCode::LeftControl},
    NamedKey{"right ctrl", KeyCode::RightControl},
    NamedKey{"f1", KeyCode::F1},   NamedKey{"f2", KeyCode::F2},   NamedKey{"f3", KeyCode::F3},
    NamedKey{"f4", KeyCode::F4},   NamedKey{"f5", KeyCode::F5},   NamedKey{"f6", KeyCode::F6},
    NamedKey{"f7", KeyCode::F7},   NamedKey{"f8", KeyCode::F8},   NamedKey{"f9", KeyCode::F9},
    NamedKey{"f10", KeyCode::F10}, NamedKey{"f11", KeyCode::F11}, NamedKey{"f12", KeyCode::F12},
};

constexpr std::string_view kLetters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                         "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                         "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  // Script authors write "A" as often as "a".
  std::string lower(name);
  // The cast matters where char is signed: a non-ASCII byte would be negative, which tolower does
  // not accept.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (lower.size() == 1) {
    const char ch = lower[0];
    // Needs A to Z in unbroken order in KeyCode: "c" gives A + 2, which is C.
    if (ch >= 'a' && ch <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (ch - 'a'));
    if (ch >= '0' && ch <= '9')
      return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (ch - '0'));
  }
  for (const auto& k : kSpecialKeys)
    if (k.name == lower) return k.key;
  return std::nullopt;
}

// The view points at a string literal, so it outlives the call. None and Count give "none", which
// KeyCodeFromName does not turn back into a key.
std::string_view KeyCodeName(KeyCode key) {
  const int k = static_cast<int>(key);
  if (key >= KeyCode::A && key <= KeyCode::Z) return kLetters[k - static_cast<int>(KeyCode::A)];
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
    return kDigits[k - static_cast<int>(KeyCode::Alpha0)];
  for (const auto& s : kSpecialKeys)
    if (s.key == key) return s.name;
  return "none";
}

}  // namespace Platform
