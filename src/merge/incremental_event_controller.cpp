/*
 * Maps an upgrade type to one of three static events; the two methods without a parameter raise
 * the same coin and platform events directly, bypassing the switch.
 */
#include "merge/incremental_event_controller.h"

namespace Game::Scripts::Play {

void IncrementalEventController::RaiseRelatedItem(IncrementalType type) {
  switch (type) {
    case IncrementalType::Speed:
      OnSpeed.Raise();
      break;
    case IncrementalType::AddCoin:
      OnAddCoin.Raise();
      break;
    case IncrementalType::ExpandPlatform:
      OnExpandPlatform.Raise();
      break;
  }
}

void IncrementalEventController::SetStartAdd() { OnAddCoin.Raise(); }

void IncrementalEventController::ExpandPlatform() { OnExpandPlatform.Raise(); }

}  // namespace Game::Scripts::Play
