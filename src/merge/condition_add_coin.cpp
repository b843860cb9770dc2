#include "merge/condition_add_coin.h"

#include <cmath>

#include "cutting/diamond_controller.h"

namespace Game::Scripts::Play {

void RefreshMoney() { DiamondController::Instance()->ChangeDiamondAmount(0, false); }

void ConditionAddCoin::Start() { isExitMergeProcess = true; }

void ConditionAddCoin::ChangeCapacity(int xCount) {
  _capacity = static_cast<int>(std::pow(static_cast<float>(xCount), 2.0f));
  RefreshMoney();
}

void ConditionAddCoin::AddCoin() {
  ++_currentCount;
  if (_currentCount == _capacity && _capacity >= SlotOfferMinCapacity) {
    // Every slot is taken: the all-slots-filled double-income offer
    // (OnShowPopUp(Slot) on the menu's pop-up panel) opens here once the
    // pop-up panel exists.
  }
  RefreshMoney();
}

void ConditionAddCoin::RemoveCoin() {
  --_currentCount;
  RefreshMoney();
}

}  // namespace Game::Scripts::Play
