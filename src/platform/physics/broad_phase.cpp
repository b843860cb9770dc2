#include "platform/physics/broad_phase.h"

namespace Platform {

void BroadPhase::Reset(const std::vector<int>& movingSlots, const std::vector<int>& stillSlots) {
  moving_.clear();
  still_.clear();
  for (int s : movingSlots) moving_.push_back({{}, s});
  for (int s : stillSlots) still_.push_back({{}, s});
  stillStale_ = true;
}

void BroadPhase::Refresh(const std::vector<Bounds>& boundsBySlot, bool stillMoved) {
  if (stillMoved || stillStale_) {
    for (GridItem& s : still_) s.bounds = boundsBySlot[s.slot];
    stillGrid_.Build(still_);
    stillStale_ = false;
  }
  for (GridItem& m : moving_) m.bounds = boundsBySlot[m.slot];
  movingGrid_.Build(moving_);
}

}  // namespace Platform
