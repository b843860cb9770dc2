#include "platform/services/analytics_sink.h"

#include <cmath>

#include "platform/core/log.h"

namespace Platform {

bool AnalyticsSink::Open(const std::filesystem::path& dataDirectory) {
  Close();
  path_ = dataDirectory / kFileName;
  std::error_code ec;
  std::filesystem::create_directories(dataDirectory, ec);
  file_.reset(std::fopen(path_.c_str(), "ae"));
  if (!file_) {
    Log::Warning("analytics: cannot open " + path_.string() + "; events are not recorded");
    return false;
  }
  reportedWriteError_ = false;
  return true;
}

void AnalyticsSink::Close() { file_.reset(); }

double AnalyticsSink::Now() const {
  if (Engine::HasCurrent()) return Engine::Current().time().realtimeSinceStartup;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - createdAt_).count();
}

void AnalyticsSink::Write(std::string_view service, std::string_view event,
                          const nlohmann::ordered_json& body) {
  if (!file_) return;
  nlohmann::ordered_json line;
  // Milliseconds are plenty and keep the lines short (74.02, not 74.0199999).
  line["t"] = std::round(Now() * 1000.0) / 1000.0;
  line["service"] = service;
  line["event"] = event;
  for (auto it = body.begin(); it != body.end(); ++it) line[it.key()] = it.value();
  // Invalid UTF-8 in a parameter must not throw out of a game event.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  const bool ok = std::fputs(text.c_str(), file_.get()) >= 0 && std::fflush(file_.get()) == 0;
  if (ok) {
    ++linesWritten_;
  } else if (!reportedWriteError_) {
    reportedWriteError_ = true;
    Log::Warning("analytics: cannot write to " + path_.string());
  }
}

AnalyticsSink& AnalyticsSink::Current() { return Engine::Current().Module<AnalyticsSink>(); }

}  // namespace Platform
