#include "remote/monetization_manager.h"

#include <climits>

#include "platform/services/progress_stores.h"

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

  // The claim report ("offer_claimed_event" to both analytics services, with
  // the count) joins here once the analytics managers exist.
  (void)count;
}

}  // namespace TovmarGame::Managers
