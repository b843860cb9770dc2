#pragma once
// The automation script of `slicemint sim` and `slicemint shot`: one command
// a line, `#` starts a comment. Parsing is strict: an unknown or malformed
// line is reported with its number before the game starts, so a bad script
// never runs half-way.
#include <optional>
#include <string>
#include <vector>

namespace App {

// The longest `wait` or `hold`: one week.
constexpr double kMaxScriptSeconds = 7 * 24 * 3600;

struct ScriptLine {
  enum class Kind { Wait, Tap, Press, Release, Click, Hold, TapObject, Key, Ads, Dump, Quit, Crash };
  Kind kind;
  int lineNumber = 0;
  double seconds = 0;        // wait, hold
  float x = -1, y = -1;      // tap (x < 0: anywhere in the play area), press
  std::string name;          // click, hold, tapobj, key, ads, dump
};

struct Script {
  std::vector<ScriptLine> lines;
};

struct ParseResult {
  std::optional<Script> script;
  std::string error;  // "line N: ..." when script is empty
};

ParseResult ParseScript(const std::string& text);
// Reads a file ("-" is standard input) and parses it.
ParseResult LoadScript(const std::string& path);

}  // namespace App
