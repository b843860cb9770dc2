#pragma once
// The second app-analytics service: an event with exactly one parameter that
// keeps its type, int or text. Written as
// {"t", "service": "second", "event", "params": {name: int-or-text}}.
//
// Owns: nothing (a handle on the run's AnalyticsSink). Raises: nothing.
#include <string>
#include <string_view>
#include <variant>

#include "platform/services/analytics_sink.h"

namespace Platform {

using AnalyticsValue = std::variant<int, std::string>;

class SecondAnalytics {
 public:
  SecondAnalytics() : sink_(AnalyticsSink::Current()) {}
  explicit SecondAnalytics(AnalyticsSink& sink) : sink_(sink) {}

  void LogEvent(std::string_view name, std::string_view parameter, const AnalyticsValue& value);

 private:
  AnalyticsSink& sink_;
};

// The JSON form of an int-or-text value, shared by the sinks that carry one.
nlohmann::ordered_json ToJson(const AnalyticsValue& value);

}  // namespace Platform
