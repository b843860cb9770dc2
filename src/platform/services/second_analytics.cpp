#include "platform/services/second_analytics.h"

namespace Platform {

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  return std::get<std::string>(value);
}

void SecondAnalytics::LogEvent(std::string_view name, std::string_view parameter,
                               const AnalyticsValue& value) {
  nlohmann::ordered_json body;
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  p[std::string(parameter)] = ToJson(value);
  body["params"] = std::move(p);
  sink_.Write("second", name, body);
}

}  // namespace Platform
