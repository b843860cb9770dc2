#pragma once
// The engine log: levelled lines, echoed to standard error when asked, the
// last few hundred kept in memory for the in-game console.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace Platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Lines at or above this level are echoed to standard error.
  static void SetEchoLevel(LogLevel level);
  static void SetEchoEnabled(bool on);
  static const std::deque<LogLine>& Recent();
  static void Clear();
  static constexpr size_t kKeptLines = 500;
};

}  // namespace Platform
