/*
 * Counts the speed events from Start until destruction; the eleventh brings _step to MaxPurchases
 * and CheckCondition turns false.
 */
#include "merge/condition_speed.h"

#include "merge/incremental_event_controller.h"

namespace Game::Scripts::Play {

void ConditionSpeed::Start() {
  IncrementalEventController::OnSpeed.Subscribe([this] { ++_step; }, this);
}

void ConditionSpeed::OnDestroy() { IncrementalEventController::OnSpeed.UnsubscribeAll(this); }

}  // namespace Game::Scripts::Play
