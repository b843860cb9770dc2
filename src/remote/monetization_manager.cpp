#include "remote/monetization_manager.h"

#include <climits>

#include "platform/services/progress_stores.h"
#include "services/analytics_manager.h"
#include "services/beacon_controller.h"

namespace TovmarGame::Managers {

void MonetizationManager::ThrowRelatedEvent(MonetizationType monetizationType) {
  // The listeners run before the count: each only asks for its advertisement
  // here, the grant comes later in the advertisement's callback.
  OnMonetizationEvent.Raise(monetizationType);

  auto& preferences = Platform::Services::Preferences();
  const std::string key = MonetizationTypeName(monetizationType);
  const int stored = preferences.GetInt(key, 0);
  // A counter that reached the top stays there instead of wrapping negative.
  const int count = stored == INT_MAX ? INT_MAX : stored + 1;
  preferences.SetInt(key, count);
  Platform::Services::Flush();

  // Both services hear of every claim, with how often this kind was claimed.
  AnalyticsManager::Instance()->SendEvent(OfferClaimedEventKey, {{key, std::to_string(count)}});
  Game::Scripts::Play::BeaconController::Instance()->CreateBeaconEvent(OfferClaimedEventKey, key, count);
}

}  // namespace TovmarGame::Managers
