/*
 * Answers an open pop-up: both buttons first check the panel, then run the knife and hide the
 * pop-up last, the reward one claiming the offer in between.
 */
#include "offers/pop_up.h"

#include "cutting/knife_movement.h"
#include "offers/pop_up_panel.h"
#include "remote/monetization_manager.h"

namespace Game::Scripts::Play {

void PopUp::RewardButton() {
  PopUpPanel* panel = PopUpPanel::Current();
  if (!panel || !panel->IsPressable()) return;
  // Comes before the hide, which may open the next waiting pop-up and stop the knife again.
  KnifeMovement::Instance()->RunKnife();
  TovmarGame::Managers::MonetizationManager::Instance()->ThrowRelatedEvent(monetizationType);
  panel->OnHidePopUp(monetizationType, false);
}

void PopUp::NoThanksButton() {
  PopUpPanel* panel = PopUpPanel::Current();
  if (!panel || !panel->IsPressable()) return;
  KnifeMovement::Instance()->RunKnife();
  panel->OnHidePopUp(monetizationType, true);
}

}  // namespace Game::Scripts::Play
