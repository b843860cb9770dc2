#include "cutting/mask_sprite_controller.h"

#include "cutting/diamond_controller.h"
#include "merge/condition_add_coin.h"
#include "merge/incremental_event_controller.h"
#include "merge/slot_grid_generator.h"
#include "platform/core/game_object.h"

namespace Game::Scripts::Play {

namespace {
constexpr const char* kSubscribeName = "Subscribe";
}  // namespace

void MaskSpriteController::OnEnable() {
  // Hidden, the object gets no start: only an active hint re-checks here.
  if (started()) OnAddCoin();
}

void MaskSpriteController::Start() {
  // The delayed call belongs to this component, so it runs while the
  // object is hidden too.
  Invoke(kSubscribeName, SubscribeDelay, [this] { Subscribe(); });
}

void MaskSpriteController::Subscribe() {
  if (_subscribed) return;
  _subscribed = true;
  SlotGridGenerator::OnMergeItem.Subscribe([this] { OnAddCoin(); }, this);
  IncrementalEventController::OnAddCoin.Subscribe([this] { OnAddCoin(); }, this);
  DiamondController::OnDiamondAmountChanged.Subscribe([this] { OnAddCoin(); }, this);
  OnAddCoin();
}

void MaskSpriteController::OnDestroy() {
  if (!_subscribed) return;
  SlotGridGenerator::OnMergeItem.UnsubscribeAll(this);
  IncrementalEventController::OnAddCoin.UnsubscribeAll(this);
  DiamondController::OnDiamondAmountChanged.UnsubscribeAll(this);
}

void MaskSpriteController::OnAddCoin() {
  const bool canAdd = ConditionAddCoin::Instance()->CheckCondition();
  if (gameObject()->activeSelf() != canAdd) gameObject()->SetActive(canAdd);
}

}  // namespace Game::Scripts::Play
