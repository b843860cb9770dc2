#pragma once
// The two buttons of an offer pop-up: take the offer (it is claimed, its
// owner asks for the advertisement) or decline it. Both run the knife
// again and close the pop-up; neither does anything while the pop-up is
// still fading in.
//
// Owns: its kind. Listens to: its two buttons (bound in the scene).
// Raises: MonetizationManager::ThrowRelatedEvent(kind) on a claim.
#include "platform/core/component.h"
#include "remote/monetization_type.h"

namespace Game::Scripts::Play {

class PopUp : public Platform::Component {
 public:
  TovmarGame::Managers::MonetizationType monetizationType = TovmarGame::Managers::MonetizationType::AutoTap;

  void RewardButton();
  void NoThanksButton();
};

}  // namespace Game::Scripts::Play
