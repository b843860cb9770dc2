/*
 * Tracks how many of the grid's slots are taken, from the AddCoin and RemoveCoin reports, against
 * a capacity worked out from the grid's side length.
 */
#include "merge/condition_add_coin.h"

#include <cmath>

#include "cutting/diamond_controller.h"
#include "offers/pop_up_panel.h"

namespace Game::Scripts::Play {

void RefreshMoney() { DiamondController::Instance()->ChangeDiamondAmount(0, false); }

void ConditionAddCoin::Start() { isExitMergeProcess = true; }

void ConditionAddCoin::ChangeCapacity(int xCount) {
  // The grid is square: a side of 3 gives 9 slots, the smallest size that gets the offer.
  _capacity = static_cast<int>(std::pow(static_cast<float>(xCount), 2.0f));
  RefreshMoney();
}

void ConditionAddCoin::AddCoin() {
  ++_currentCount;
  // Equality ties the offer to the coin that takes the last slot, not to every coin counted while
  // full.
  if (_currentCount == _capacity && _capacity >= SlotOfferMinCapacity) {
    // Every slot is taken: the all-slots-filled double-income offer.
    if (PopUpPanel* panel = PopUpPanel::Current()) panel->OnShowPopUp(TovmarGame::Managers::MonetizationType::Slot);
  }
  RefreshMoney();
}

void ConditionAddCoin::OnSavedCoinsBack() {
  _savedCoinsBack = true;
  RefreshMoney();
}

void ConditionAddCoin::RemoveCoin() {
  --_currentCount;
  RefreshMoney();
}

}  // namespace Game::Scripts::Play
