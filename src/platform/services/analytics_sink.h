#pragma once
// The one writer of analytics.jsonl: every analytics, social and attribution
// event of the run is appended as one JSON object per line. Each line goes
// to the file in one write, so a killed run keeps everything it reported
// and a reader never meets half a line: a write the disk cuts short (a full
// disk) is taken back out of the file, and the line waits in memory (up to
// kMaxPendingLines) for the next write to try again. A cut-off last line
// left by an older run is removed when the file is opened.
//
// Owns: the open file (opened once, append mode) and the buffer each line
// is written into, kept for its room. Listens to: nothing.
// Raises: nothing. Lives as an engine module so every facade of the run
// writes to the same file; without Open() events are dropped.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/function_ref.h"
#include "platform/services/analytics_line.h"

namespace Platform {

class AnalyticsSink : public EngineModule {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr size_t kMaxPendingLines = 1000;

  AnalyticsSink() = default;
  ~AnalyticsSink() override;
  AnalyticsSink(const AnalyticsSink&) = delete;
  AnalyticsSink& operator=(const AnalyticsSink&) = delete;

  // Opens (creating if needed) analytics.jsonl in dataDirectory. False, with a
  // log line, when it cannot be opened; events are then dropped.
  bool Open(const std::filesystem::path& dataDirectory);
  void Close();
  bool isOpen() const { return fd_ >= 0; }
  const std::filesystem::path& path() const { return path_; }

  // Real seconds since the run started: the engine's real time when there is
  // an engine, else the time since this sink was made.
  double Now() const;

  // Writes {"t": Now(), "service": service, ...body} as one line. body's keys
  // follow in their order.
  void Write(std::string_view service, std::string_view event, const nlohmann::ordered_json& body);
  // The same line, its members written by `body` as text into a kept
  // buffer: what the game's own events use, so that one asks the heap for
  // nothing.
  void WriteLine(std::string_view service, std::string_view event, FunctionRef<void(AnalyticsLine&)> body);

  uint64_t linesWritten() const { return linesWritten_; }
  size_t linesPending() const { return pending_.size(); }

  // The sink of the current engine.
  static AnalyticsSink& Current();

 private:
  void TrimCutOffLine();
  // Now(), to the millisecond: plenty, and short lines (74.02, not 74.0199999).
  double LineTime() const { return std::round(Now() * 1000.0) / 1000.0; }
  // line_ goes to the file now, or waits behind the lines already waiting.
  void Emit();
  // One line to the file in one write; false, the file as it was, when the
  // write fails.
  bool WriteOne(const std::string& text);
  void WritePending();

  int fd_ = -1;
  std::filesystem::path path_;
  std::chrono::steady_clock::time_point createdAt_ = std::chrono::steady_clock::now();
  uint64_t linesWritten_ = 0;
  std::deque<std::string> pending_;
  std::string line_;  // the line being written, kept for its room
  AnalyticsLine::Serializer dumper_{nlohmann::detail::output_adapter<char, std::string>(line_), ' ',
                                    nlohmann::json::error_handler_t::replace};
  bool reportedWriteError_ = false;
  bool reportedDrop_ = false;
};

}  // namespace Platform
