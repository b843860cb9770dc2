#pragma once
// Announces every claim of a rewarded offer. The boost owners listen, keep
// their own kind and ask for the advertisement; the claim is counted on the
// device whatever the advertisement's outcome.
//
// Owns: nothing in memory; a claim counter per kind in the preference store
// under the kind's name ("AutoTap" ... "Slot").
// Raises: OnMonetizationEvent(type), listeners in subscription order (one
// subscribed twice is called twice).
// Listens to: nothing.
#include <string_view>

#include "framework/singleton.h"
#include "platform/core/event.h"
#include "remote/monetization_type.h"

namespace TovmarGame::Managers {

class MonetizationManager : public Singleton<MonetizationManager> {
 public:
  static inline Platform::Event<MonetizationType> OnMonetizationEvent;
  static constexpr std::string_view OfferClaimedEventKey = "offer_claimed_event";

  void ThrowRelatedEvent(MonetizationType monetizationType);
};

}  // namespace TovmarGame::Managers
