#include "platform/core/log.h"

#include <cstdio>

namespace Platform {

namespace {
struct LogState {
  std::deque<LogLine> lines;
  LogLevel echoLevel = LogLevel::Warning;
  bool echo = false;
};
LogState& State() {
  static LogState s;
  return s;
}
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (s.lines.size() >= kKeptLines) s.lines.pop_front();
  s.lines.push_back({level, std::string(text)});
  if (s.echo && level >= s.echoLevel)
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEchoLevel(LogLevel level) { State().echoLevel = level; }
void Log::SetEchoEnabled(bool on) { State().echo = on; }
const std::deque<LogLine>& Log::Recent() { return State().lines; }
void Log::Clear() { State().lines.clear(); }

}  // namespace Platform
