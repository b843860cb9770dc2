/*
 * Turns the text of an input script into a list of checked commands. LoadScript fetches the text
 * from a file or standard input and passes it to ParseScript, which cuts it into lines and words,
 * looks up the first word in Commands and lets ParseArguments check the rest. Nothing is carried
 * out here. The first bad line rejects the whole script, so a caller gets either all commands or
 * an error text.
 */
#include "app/script.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <unordered_map>

namespace App {

namespace {

using Kind = ScriptLine::Kind;

// A new command needs an entry here and a case in ParseArguments; with the entry alone its
// arguments would go unchecked.
const std::unordered_map<std::string, Kind>& Commands() {
  static const std::unordered_map<std::string, Kind> commands = {
      {"wait", Kind::Wait},   {"tap", Kind::Tap},       {"press", Kind::Press},  {"release", Kind::Release},
      {"click", Kind::Click}, {"hold", Kind::Hold},     {"tapobj", Kind::TapObject}, {"key", Kind::Key},
      {"ads", Kind::Ads},     {"dump", Kind::Dump},     {"quit", Kind::Quit},    {"crash", Kind::Crash}};
  return commands;
}

bool ParseNumber(const std::string& s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    // stod stops at the first character it cannot use, so "1.5s" is caught by comparing lengths.
    // It also reads "inf" and "nan", which isfinite turns away; text without a number, or out of
    // range, throws.
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

bool ParseUnit(const std::string& s, float& out) {
  double v;
  // out is written only when the value is accepted, unlike in ParseSeconds, which may leave a
  // rejected number behind.
  if (!ParseNumber(s, v) || v < 0 || v > 1) return false;
  out = static_cast<float>(v);
  return true;
}

// Longer waits are typing mistakes: a week of frames runs for hours already.
bool ParseSeconds(const std::string& s, double& out) {
  return ParseNumber(s, out) && out >= 0 && out <= kMaxScriptSeconds;
}

std::string SecondsRange() {
  return "a number of seconds from 0 to " + std::to_string(static_cast<long>(kMaxScriptSeconds));
}

// Splits at any white space, which also drops the \r of Windows line ends. There is no quoting, so
// a name cannot contain a space.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Fills `out` from the words after the command; returns an error text or "".
std::string ParseArguments(const std::vector<std::string>& w, ScriptLine& out) {
  // Needs at least the command word; with an empty list the subtraction would wrap around.
  const size_t args = w.size() - 1;
  auto expect = [&](size_t n, const char* usage) -> std::string {
    return args == n ? "" : std::string("expected '") + usage + "'";
  };
  switch (out.kind) {
    case Kind::Wait: {
      if (auto e = expect(1, "wait SECONDS"); !e.empty()) return e;
      if (!ParseSeconds(w[1], out.seconds)) return "wait needs " + SecondsRange();
      return "";
    }
    case Kind::Tap:
      // A bare tap is valid and leaves the coordinates as ParseScript set them. With arguments it
      // follows the same rules as press.
      if (args == 0) return "";
      [[fallthrough]];
    case Kind::Press: {
      if (auto e = expect(2, out.kind == Kind::Tap ? "tap [X Y]" : "press X Y"); !e.empty()) return e;
      if (!ParseUnit(w[1], out.x) || !ParseUnit(w[2], out.y)) return "coordinates are numbers from 0 to 1";
      return "";
    }
    case Kind::Hold: {
      if (auto e = expect(2, "hold NAME SECONDS"); !e.empty()) return e;
      out.name = w[1];
      if (!ParseSeconds(w[2], out.seconds)) return "hold needs " + SecondsRange();
      return "";
    }
    // w[1] exists only if a word was given, so the name is set under that condition and expect
    // then reports a wrong count.
    case Kind::Click: out.name = args == 1 ? w[1] : ""; return expect(1, "click NAME");
    case Kind::TapObject: out.name = args == 1 ? w[1] : ""; return expect(1, "tapobj NAME");
    case Kind::Key: out.name = args == 1 ? w[1] : ""; return expect(1, "key K");
    case Kind::Dump: out.name = args == 1 ? w[1] : ""; return expect(1, "dump FILE");
    case Kind::Ads: {
      if (auto e = expect(1, "ads POLICY"); !e.empty()) return e;
      out.name = w[1];
      if (out.name != "finish" && out.name != "skip" && out.name != "fail" && out.name != "unavailable")
        return "ad policy is one of finish, skip, fail, unavailable";
      return "";
    }
    case Kind::Release: return expect(0, "release");
    case Kind::Quit: return expect(0, "quit");
    case Kind::Crash: return expect(0, "crash");
  }
  return "";
}

}  // namespace

ParseResult ParseScript(const std::string& text) {
  Script script;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    // A # starts a comment anywhere in the line, even inside a name.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    const std::vector<std::string> w = Words(raw);
    if (w.empty()) continue;
    auto it = Commands().find(w[0]);
    if (it == Commands().end())
      return {std::nullopt, "line " + std::to_string(number) + ": unknown command '" + w[0] + "'"};
    // The -1 lies outside the 0 to 1 that ParseUnit accepts, so a tap without a place cannot be
    // mistaken for one with coordinates.
    ScriptLine line{it->second, number, 0, -1, -1, {}};
    if (std::string error = ParseArguments(w, line); !error.empty())
      return {std::nullopt, "line " + std::to_string(number) + ": " + error};
    script.lines.push_back(std::move(line));
  }
  return {std::move(script), ""};
}

ParseResult LoadScript(const std::string& path) {
  std::string text;
  if (path == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    // A directory opens as a stream on Linux and fails only when read.
    std::error_code ec;
    // The ec overload does not throw. For a path that does not exist it returns false, and the
    // failed open below reports it.
    if (std::filesystem::is_directory(path, ec)) return {std::nullopt, "cannot read script '" + path + "': a directory"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, "cannot read script '" + path + "'"};
    // A read error may surface as an exception from the stream buffer or as the bad state, so both
    // are checked.
    try {
      text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
      return {std::nullopt, "cannot read script '" + path + "': " + e.what()};
    }
    if (file.bad()) return {std::nullopt, "cannot read script '" + path + "'"};
  }
  return ParseScript(text);
}

}  // namespace App
