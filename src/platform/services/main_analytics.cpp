#include "platform/services/main_analytics.h"

namespace Platform {

void MainAnalytics::Event(std::string_view name, int level, const AnalyticsTextParams& params) {
  nlohmann::ordered_json body;
  body["level"] = level;
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) p[key] = value;
  body["params"] = std::move(p);
  sink_.Write("main", name, body);
}

}  // namespace Platform
