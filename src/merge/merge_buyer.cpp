/*
 * Keeps the merge price in step with a stored merge count. Start shows the price for a count of
 * zero, then SetStartInvoke loads the saved count after a short delay and prices again; clicks
 * before that are ignored. A paid click charges and then runs OnMergeItem, which rewarded merges
 * enter directly.
 */
#include "merge/merge_buyer.h"

#include "cutting/diamond_controller.h"
#include "merge/incremental_price.h"
#include "merge/incremental_type.h"
#include "persistence/save_system.h"

namespace Game::Scripts::Play {

void MergeBuyer::Start() {
  if (Platform::UI::Button* buy = buyButton.get()) buy->onClick.AddListener([this] { OnClickButton(); }, this);
  Invoke("SetStartInvoke", StartLoadDelay, [this] { SetStartInvoke(); });
  SetPrice();
}

void MergeBuyer::OnDestroy() {
  if (Platform::UI::Button* buy = buyButton.get()) buy->onClick.RemoveListeners(this);
}

void MergeBuyer::SetPrice() {
  _price = IncrementalPrice(_step, baseValue, increaseAmount, expoRatio);
  // The merge has no end: its label always shows the price.
  if (IncrementalUI* ui = uISettings.get()) ui->SetText(_price, true, IncrementalType::Speed);
}

void MergeBuyer::SetStartInvoke() {
  _step = SaveSystem::Instance()->GetUnitDegree(name());
  _replayed = true;
  SetPrice();
}

void MergeBuyer::OnClickButton() {
  if (!_replayed) return;
  // Charge before OnMergeItem, which replaces _price: at prices 10 then 20, this click must cost
  // 10.
  DiamondController::Instance()->ChangeDiamondAmount(-static_cast<float>(_price), false);
  OnMergeItem();
}

void MergeBuyer::OnMergeItem() {
  ++_step;
  SetPrice();
  SaveSystem::Instance()->SetUnitDegree(name(), _step);
  if (IncrementalUI* ui = uISettings.get()) ui->OnPressed();
}

}  // namespace Game::Scripts::Play
