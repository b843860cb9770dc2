#pragma once
// The publisher's main analytics service: events with a level number and
// text parameters, and the three level events. Written as
// {"t", "service": "main", "event", "level", "params": {name: text}}.
//
// Owns: nothing (a handle on the run's AnalyticsSink). Raises: nothing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/analytics_sink.h"

namespace Platform {

// Pairs in the order the sender built them; a repeated name keeps its first
// place and takes the last value, like a dictionary would.
using AnalyticsTextParams = std::vector<std::pair<std::string, std::string>>;

class MainAnalytics {
 public:
  MainAnalytics() : sink_(AnalyticsSink::Current()) {}
  explicit MainAnalytics(AnalyticsSink& sink) : sink_(sink) {}

  void Event(std::string_view name, int level, const AnalyticsTextParams& params = {});
  void LevelStarted(int level) { Event("level_started", level); }
  void LevelCompleted(int level) { Event("level_completed", level); }
  void LevelFailed(int level) { Event("level_failed", level); }

 private:
  AnalyticsSink& sink_;
};

}  // namespace Platform
