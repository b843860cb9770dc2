/*
 * Builds an app event's JSON body, with the optional value placed before the parameters, and hands
 * it to the sink.
 */
#include "platform/services/social_events.h"

namespace Platform {

void SocialEvents::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                               const AnalyticsParams& params) {
  nlohmann::ordered_json body;
  if (valueToSum) body["value"] = *valueToSum;
  // Starting from an explicit object makes an event without parameters write {} here; a
  // default-constructed value would be null.
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) p[key] = ToJson(value);
  body["params"] = std::move(p);
  sink_.Write("social", name, body);
}

}  // namespace Platform
