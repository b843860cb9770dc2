#include "services/beacon_controller.h"

#include <string>

#include "platform/services/second_analytics.h"

namespace Game::Scripts::Play {

void BeaconController::Awake() {
  TovmarGame::Singleton<BeaconController>::Awake();
  // The desktop service has no dependencies to check and collects from the
  // start, so there is no start-up handshake to wait for: events logged at
  // any time are written.
}

void BeaconController::CreateBeaconEvent(std::string_view eventName, std::string_view eventTopicType, int value) {
  Platform::SecondAnalytics().LogEvent(eventName, eventTopicType, Platform::AnalyticsValue(value));
}

void BeaconController::CreateBeaconEvent(std::string_view eventName, std::string_view eventTopicType,
                                         std::string_view value) {
  Platform::SecondAnalytics().LogEvent(eventName, eventTopicType, Platform::AnalyticsValue(std::string(value)));
}

}  // namespace Game::Scripts::Play
