/*
 * Writes an event as one line to the sink, its single parameter kept as a JSON number or string
 * according to which type the variant holds.
 */
#include "platform/services/second_analytics.h"

namespace Platform {

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  // The variant holds only int or text, so a failed int test leaves text.
  return std::get<std::string>(value);
}

void SecondAnalytics::LogEvent(std::string_view name, std::string_view parameter,
                               const AnalyticsValue& value) {
  sink_.WriteLine("second", name, [&](AnalyticsLine& line) {
    line.BeginObject("params");
    if (const int* i = std::get_if<int>(&value)) line.Int(parameter, *i);
    else line.Text(parameter, std::get<std::string>(value));
    line.EndObject();
  });
}

}  // namespace Platform
