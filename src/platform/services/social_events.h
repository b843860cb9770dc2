#pragma once
// The social SDK's app events: a name, an optional value to sum and
// parameters. Written as
// {"t", "service": "social", "event", "value", "params": {name: int-or-text}};
// "value" is left out when there is none.
//
// Owns: nothing (a handle on the run's AnalyticsSink). Raises: nothing.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/second_analytics.h"

namespace Platform {

using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class SocialEvents {
 public:
  // The SDK's standard content-view event name.
  static constexpr const char* kContentView = "content_view";

  SocialEvents() : sink_(AnalyticsSink::Current()) {}
  explicit SocialEvents(AnalyticsSink& sink) : sink_(sink) {}

  // The SDK needs no set-up here; kept so callers read like the real one.
  void Init() { initialized_ = true; }
  bool initialized() const { return initialized_; }

  void LogAppEvent(std::string_view name, std::optional<double> valueToSum = std::nullopt,
                   const AnalyticsParams& params = {});

 private:
  AnalyticsSink& sink_;
  bool initialized_ = false;
};

}  // namespace Platform
