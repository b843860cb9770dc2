/*
 * Appends events to a file, one JSON object per line, and holds lines in memory while writes fail.
 * Write and WriteLine both leave the finished text in line_ and call Emit, which writes it at once
 * or queues it in pending_, so lines keep the order of their events. Queued lines are tried again
 * only when a later event comes; nothing here runs on a timer.
 */
#include "platform/services/analytics_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"

namespace Platform {

AnalyticsSink::~AnalyticsSink() { Close(); }

bool AnalyticsSink::Open(const std::filesystem::path& dataDirectory) {
  Close();
  path_ = dataDirectory / kFileName;
  std::error_code ec;
  std::filesystem::create_directories(dataDirectory, ec);
  // O_RDWR because TrimCutOffLine reads through the same descriptor. O_APPEND puts each write at
  // the current end, also after an ftruncate has moved it.
  fd_ = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    Log::Warning("analytics: cannot open " + path_.string() + " (" + std::strerror(errno) +
                 "); events are not recorded");
    return false;
  }
  reportedWriteError_ = false;
  TrimCutOffLine();
  return true;
}

void AnalyticsSink::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// A file that does not end in a newline ends in half a line: taken out, so
// the next line starts where a reader expects it.
void AnalyticsSink::TrimCutOffLine() {
  off_t end = ::lseek(fd_, 0, SEEK_END);
  if (end <= 0) return;
  char last = '\n';
  if (::pread(fd_, &last, 1, end - 1) != 1 || last == '\n') return;
  // 0 also means no newline found yet, since a newline at any offset gives at least 1. A file
  // without one is cut to nothing.
  off_t keep = 0;
  char buf[4096];
  for (off_t at = end; at > 0 && keep == 0;) {
    // Blocks are read backwards from the end. With end 5000 the first covers offsets 904 to 4999;
    // a last newline at 4899 is buf[3995], so keep becomes 4900 and 100 bytes go.
    const off_t from = at > static_cast<off_t>(sizeof buf) ? at - static_cast<off_t>(sizeof buf) : 0;
    const ssize_t n = ::pread(fd_, buf, static_cast<size_t>(at - from), from);
    if (n <= 0) return;
    for (ssize_t i = n - 1; i >= 0; --i)
      if (buf[i] == '\n') {
        keep = from + i + 1;
        break;
      }
    at = from;
  }
  if (::ftruncate(fd_, keep) == 0)
    Log::Warning("analytics: " + path_.string() + " ended in a cut-off line (" + std::to_string(end - keep) +
                 " bytes); it was removed");
}

double AnalyticsSink::Now() const {
  if (Engine::HasCurrent()) return Engine::Current().time().realtimeSinceStartup;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - createdAt_).count();
}

void AnalyticsSink::Write(std::string_view service, std::string_view event,
                          const nlohmann::ordered_json& body) {
  if (fd_ < 0) return;
  nlohmann::ordered_json line;
  line["t"] = LineTime();
  line["service"] = service;
  line["event"] = event;
  // A body key named t, service or event replaces the value set above and keeps its place in the
  // line.
  for (auto it = body.begin(); it != body.end(); ++it) line[it.key()] = it.value();
  // Invalid UTF-8 in a parameter must not throw out of a game event.
  line_ = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  line_ += '\n';
  Emit();
}

void AnalyticsSink::WriteLine(std::string_view service, std::string_view event,
                              FunctionRef<void(AnalyticsLine&)> body) {
  if (fd_ < 0) return;
  // dumper_ is bound to line_ as well, so what it dumps and what is appended directly land in one
  // buffer in call order.
  AnalyticsLine line(line_, dumper_, LineTime(), service, event);
  body(line);
  line.End();
  Emit();
}

void AnalyticsSink::Emit() {
  // A new line goes straight out only when nothing waits, or it would overtake older events.
  if (pending_.empty() && WriteOne(line_)) return;
  if (pending_.size() >= kMaxPendingLines) {
    pending_.pop_front();
    if (!reportedDrop_) Log::Warning("analytics: " + path_.string() + " takes no writes; the oldest events are dropped");
    reportedDrop_ = true;
  }
  // Taken before the push, or the new line would count itself and be tried again at once.
  const bool othersWaiting = !pending_.empty();
  pending_.push_back(line_);
  // A line that just failed on its own waits for the next event's write.
  if (othersWaiting) WritePending();
}

bool AnalyticsSink::WriteOne(const std::string& text) {
  const off_t before = ::lseek(fd_, 0, SEEK_END);
  const ssize_t n = ::write(fd_, text.data(), text.size());
  if (n == static_cast<ssize_t>(text.size())) {
    ++linesWritten_;
    if (reportedWriteError_) Log::Warning("analytics: " + path_.string() + " takes writes again");
    reportedWriteError_ = false;
    reportedDrop_ = false;
    return true;
  }
  // A short write sets no errno, so it is reported as a full disk.
  const int error = n < 0 ? errno : ENOSPC;
  // Half a line would break every reader: it goes, and the line waits.
  if (n > 0 && before >= 0 && ::ftruncate(fd_, before) != 0) {
    Log::Error("analytics: cannot take a cut-off line back out of " + path_.string());
  }
  if (!reportedWriteError_)
    Log::Warning("analytics: cannot write to " + path_.string() + " (" + std::strerror(error) +
                 "); events wait in memory");
  reportedWriteError_ = true;
  return false;
}

void AnalyticsSink::WritePending() {
  while (!pending_.empty()) {
    // A line leaves the queue only once it is in the file, and the first failure ends the round so
    // that the order holds.
    if (!WriteOne(pending_.front())) return;
    pending_.pop_front();
  }
}

AnalyticsSink& AnalyticsSink::Current() { return Engine::Current().Module<AnalyticsSink>(); }

}  // namespace Platform
