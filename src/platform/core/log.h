#pragma once
// The engine log: levelled lines, echoed to standard error at or above a
// level, optionally copied to a file (the window's log.txt), and the last
// few hundred kept in memory for the in-game console and for tests.
//
// The file is rotated: at open, and again whenever it grows past
// kFileLimitBytes, log.txt becomes log.1.txt (log.1.txt becomes log.2.txt,
// and so on up to kKeptFiles), so a long session never fills the disk.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
  static LogLevel EchoLevel();
  static void SetEchoEnabled(bool on);
  static const std::deque<LogLine>& Recent();
  // Lines written since the run started; a console redraws only when it moved.
  static uint64_t WrittenCount();
  // A copy of the latest `count` lines, oldest first, taken under the lock:
  // the console reads while the store's checkpoint thread may write.
  static std::vector<LogLine> RecentLines(size_t count);
  static void Clear();
  static constexpr size_t kKeptLines = 500;

  // Copies every line (info included) to `file`, rotating what was there.
  // False, with the reason, when the file cannot be opened; the log then
  // goes on without it.
  static bool OpenFile(const std::filesystem::path& file, std::string* error = nullptr);
  static void CloseFile();
  static constexpr uint64_t kFileLimitBytes = 1 << 20;
  static constexpr int kKeptFiles = 3;
  // Texts longer than this are cut (with a note of how much was left out):
  // a line is for a person to read, not a dump of a whole value.
  static constexpr size_t kMaxLineBytes = 2000;

  static const char* LevelName(LogLevel level);
};

}  // namespace Platform
