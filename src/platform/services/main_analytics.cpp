/*
 * Writes an event's level and its text parameters, the latter as a nested object, through the
 * sink's line writer.
 */
#include "platform/services/main_analytics.h"

namespace Platform {

void MainAnalytics::Event(std::string_view name, int level, const AnalyticsTextParams& params) {
  sink_.WriteLine("main", name, [&](AnalyticsLine& line) {
    line.Int("level", level);
    line.BeginObject("params");
    // A repeated name keeps its first place and takes the last value.
    for (size_t i = 0; i < params.size(); ++i) {
      const std::string& key = params[i].first;
      bool seen = false;
      // With a=1, b=2, a=3 the first a writes 3, b writes 2, and the second a is found at j = 0
      // and skipped.
      for (size_t j = 0; j < i && !seen; ++j) seen = params[j].first == key;
      if (seen) continue;
      const std::string* value = &params[i].second;
      for (size_t j = i + 1; j < params.size(); ++j)
        if (params[j].first == key) value = &params[j].second;
      line.Text(key, *value);
    }
    line.EndObject();
  });
}

}  // namespace Platform
