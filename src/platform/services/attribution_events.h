#pragma once
// The attribution service: events are tracked by the token it issued.
// Written as {"t", "service": "attribution", "event": token}.
//
// Owns: nothing (a handle on the run's AnalyticsSink). Raises: nothing.
#include <string_view>

#include "platform/services/analytics_sink.h"

namespace Platform {

class AttributionEvents {
 public:
  AttributionEvents() : sink_(AnalyticsSink::Current()) {}
  explicit AttributionEvents(AnalyticsSink& sink) : sink_(sink) {}

  void TrackEvent(std::string_view token) { sink_.Write("attribution", token, {}); }

 private:
  AnalyticsSink& sink_;
};

}  // namespace Platform
