#include "platform/physics/broad_phase.h"

namespace Platform {

void BroadPhase::Reset(const std::vector<int>& movingSlots, const std::vector<int>& stillSlots) {
  moving_.clear();
  still_.clear();
  for (int s : movingSlots) moving_.push_back({{}, s});
  for (int s : stillSlots) still_.push_back({{}, s});
  stillStale_ = true;
}

// Moving-moving pairs go out once, from the lower slot; a big moving
// collider is not in the moving grid, so it tests the others itself.
void BroadPhase::PairMoving(size_t index, std::vector<SlotPair>& out) const {
  const GridItem& m = moving_[index];
  auto withStill = [&](const GridItem& s) { out.push_back({m.slot, s.slot}); };
  const bool big = movingGrid_.IsBig(index);
  if (big || !stillGrid_.Query(m.bounds, withStill)) {
    for (const GridItem& s : still_)
      if (m.bounds.Intersects(s.bounds)) withStill(s);
  } else {
    for (int i : stillGrid_.big())
      if (m.bounds.Intersects(still_[i].bounds)) withStill(still_[i]);
  }
  if (big) {
    for (size_t i = 0; i < moving_.size(); ++i) {
      const GridItem& o = moving_[i];
      if (i == index || (movingGrid_.IsBig(i) && o.slot < m.slot)) continue;
      if (m.bounds.Intersects(o.bounds)) out.push_back({m.slot, o.slot});
    }
  } else {
    movingGrid_.Query(m.bounds, [&](const GridItem& o) {
      if (o.slot > m.slot) out.push_back({m.slot, o.slot});
    });
  }
}

void BroadPhase::FindPairs(const std::vector<Bounds>& boundsBySlot, bool stillMoved, std::vector<SlotPair>& out) {
  out.clear();
  if (stillMoved || stillStale_) {
    for (GridItem& s : still_) s.bounds = boundsBySlot[s.slot];
    stillGrid_.Build(still_);
    stillStale_ = false;
  }
  for (GridItem& m : moving_) m.bounds = boundsBySlot[m.slot];
  movingGrid_.Build(moving_);
  for (size_t i = 0; i < moving_.size(); ++i) PairMoving(i, out);
}

}  // namespace Platform
