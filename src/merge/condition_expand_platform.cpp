/*
 * Counts the expansion events from Start until destruction; the ninth brings _step to
 * LastExpansion, and CheckCondition then returns false.
 */
#include "merge/condition_expand_platform.h"

#include "merge/incremental_event_controller.h"

namespace Game::Scripts::Play {

void ConditionExpandPlatform::Start() {
  IncrementalEventController::OnExpandPlatform.Subscribe([this] { ++_step; }, this);
}

void ConditionExpandPlatform::OnDestroy() { IncrementalEventController::OnExpandPlatform.UnsubscribeAll(this); }

}  // namespace Game::Scripts::Play
