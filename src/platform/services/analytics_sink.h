#pragma once
// The one writer of analytics.jsonl: every analytics, social and attribution
// event of the run is appended as one JSON object per line. Lines are written
// through (flushed one by one) so a killed run keeps everything it reported.
//
// Owns: the open file (opened once, append mode). Listens to: nothing.
// Raises: nothing. Lives as an engine module so every facade of the run
// writes to the same file; without Open() events are dropped.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace Platform {

class AnalyticsSink : public EngineModule {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // Opens (creating if needed) analytics.jsonl in dataDirectory. False, with a
  // log line, when it cannot be opened; events are then dropped.
  bool Open(const std::filesystem::path& dataDirectory);
  void Close();
  bool isOpen() const { return file_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }

  // Real seconds since the run started: the engine's real time when there is
  // an engine, else the time since this sink was made.
  double Now() const;

  // Writes {"t": Now(), "service": service, ...body} as one line. body's keys
  // follow in their order.
  void Write(std::string_view service, std::string_view event, const nlohmann::ordered_json& body);

  uint64_t linesWritten() const { return linesWritten_; }

  // The sink of the current engine.
  static AnalyticsSink& Current();

 private:
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::filesystem::path path_;
  std::chrono::steady_clock::time_point createdAt_ = std::chrono::steady_clock::now();
  uint64_t linesWritten_ = 0;
  bool reportedWriteError_ = false;
};

}  // namespace Platform
