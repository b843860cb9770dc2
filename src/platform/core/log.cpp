/*
 * Keeps one process-wide log behind a mutex and passes each written line to standard error, a
 * rotating file and an in-memory queue, the first two only when switched on. Write cuts the text
 * before taking the lock, then echoes, files and queues it in that order. The helpers that take a
 * LogState do not lock, so their caller must already hold the mutex, which is not recursive. Echo
 * starts off, and nothing reaches a file until OpenFile has succeeded.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <system_error>

namespace Platform {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct LogState {
  std::mutex mutex;  // the store's checkpoint thread may log too
  std::deque<LogLine> lines;
  LogLevel echoLevel = LogLevel::Warning;
  bool echo = false;
  std::unique_ptr<std::FILE, FileCloser> file;
  std::filesystem::path filePath;
  uint64_t fileBytes = 0;
  uint64_t written = 0;
};

LogState& State() {
  static LogState s;
  return s;
}

// log.txt -> log.1.txt, log.1.txt -> log.2.txt ...; the oldest goes.
std::filesystem::path Numbered(const std::filesystem::path& file, int n) {
  if (n == 0) return file;
  std::filesystem::path p = file;
  // replace_extension adds the dot before the number and extension() brings its own, so log.txt
  // with 2 gives log.2.txt.
  p.replace_extension(std::to_string(n) + file.extension().string());
  return p;
}

void Rotate(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(Numbered(file, Log::kKeptFiles - 1), ec);
  // Goes from the oldest down so that each rename lands on a name already vacated. With three kept
  // files, log.2.txt is removed, log.1.txt becomes log.2.txt, then log.txt becomes log.1.txt.
  // Errors land in ec instead of throwing.
  for (int n = Log::kKeptFiles - 2; n >= 0; --n) {
    const std::filesystem::path from = Numbered(file, n);
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, Numbered(file, n + 1), ec);
  }
}

bool OpenFresh(LogState& s) {
  Rotate(s.filePath);
  s.file.reset(std::fopen(s.filePath.c_str(), "we"));
  s.fileBytes = 0;
  return s.file != nullptr;
}

std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

std::string Bounded(std::string_view text) {
  if (text.size() <= Log::kMaxLineBytes) return std::string(text);
  std::string out(text.substr(0, Log::kMaxLineBytes));
  // A 2500-byte text keeps 2000 bytes and ends in "... (500 more bytes)", so the result is a
  // little longer than the limit.
  out += "... (" + std::to_string(text.size() - Log::kMaxLineBytes) + " more bytes)";
  return out;
}

void WriteToFile(LogState& s, LogLevel level, const std::string& text) {
  if (!s.file) return;
  // Checked before the write, so a file may pass the limit by one line. If reopening fails, file
  // is null and later lines return above.
  if (s.fileBytes >= Log::kFileLimitBytes && !OpenFresh(s)) return;
  const int n = std::fprintf(s.file.get(), "%s [%s] %s\n", UtcNow().c_str(), Log::LevelName(level), text.c_str());
  std::fflush(s.file.get());
  if (n > 0) s.fileBytes += static_cast<uint64_t>(n);
}

}  // namespace

const char* Log::LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}

void Log::Write(LogLevel level, std::string_view raw) {
  LogState& s = State();
  std::string text = Bounded(raw);
  std::lock_guard lock(s.mutex);
  if (s.echo && level >= s.echoLevel) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
  WriteToFile(s, level, text);
  if (s.lines.size() >= kKeptLines) s.lines.pop_front();
  s.lines.push_back({level, std::move(text)});
  ++s.written;
}

bool Log::OpenFile(const std::filesystem::path& file, std::string* error) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.filePath = file;
  if (OpenFresh(s)) return true;
  if (error) *error = "cannot write the log file " + file.string() + ": " + std::generic_category().message(errno);
  return false;
}

void Log::CloseFile() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.file.reset();
}

LogLevel Log::EchoLevel() {
  std::lock_guard lock(State().mutex);
  return State().echoLevel;
}

void Log::SetEchoLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().echoLevel = level;
}
void Log::SetEchoEnabled(bool on) {
  std::lock_guard lock(State().mutex);
  State().echo = on;
}
const std::deque<LogLine>& Log::Recent() { return State().lines; }
uint64_t Log::WrittenCount() {
  std::lock_guard lock(State().mutex);
  return State().written;
}
std::vector<LogLine> Log::RecentLines(size_t count) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Clamped so that a large count returns everything: 3 lines with a count of 10 start at 0, 500
  // lines with 20 start at 480.
  const size_t first = s.lines.size() - std::min(s.lines.size(), count);
  return {s.lines.begin() + static_cast<std::ptrdiff_t>(first), s.lines.end()};
}
void Log::Clear() {
  std::lock_guard lock(State().mutex);
  State().lines.clear();
  // Moves the count so that a console comparing it notices the emptied list.
  ++State().written;
}

}  // namespace Platform
