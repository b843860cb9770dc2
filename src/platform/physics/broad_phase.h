#pragma once
// Finds the collider pairs whose world bounds overlap. Colliders are split
// into those that move with a body and those that do not; only pairs with at
// least one moving collider can raise messages, so still-still pairs are
// never visited. Still colliders sit in a grid that is rebuilt only when one
// of them moved; moving colliders get a fresh grid every step and look up
// both. Buffers are kept, so a steady step allocates nothing.
#include <vector>

#include "platform/physics/bounds.h"
#include "platform/physics/uniform_grid.h"

namespace Platform {

struct SlotPair {
  int a;  // a moving collider
  int b;
};

class BroadPhase {
 public:
  // Replaces the members.
  void Reset(const std::vector<int>& movingSlots, const std::vector<int>& stillSlots);
  // Pairs of slots whose bounds overlap. boundsBySlot is indexed by slot;
  // stillMoved says whether any still collider's bounds changed.
  void FindPairs(const std::vector<Bounds>& boundsBySlot, bool stillMoved, std::vector<SlotPair>& out) {
    FindPairs(boundsBySlot, stillMoved, out, [](int, int) { return true; });
  }
  // The same, keeping only the pairs for which keep(a, b) holds, in the same
  // order: pairs that can never touch (one body, ignored layers) are dropped
  // before anyone walks over them.
  template <class Keep>
  void FindPairs(const std::vector<Bounds>& boundsBySlot, bool stillMoved, std::vector<SlotPair>& out, Keep&& keep);

 private:
  void Refresh(const std::vector<Bounds>& boundsBySlot, bool stillMoved);
  template <class Keep>
  void PairMoving(size_t index, std::vector<SlotPair>& out, Keep& keep) const;

  std::vector<GridItem> moving_;
  std::vector<GridItem> still_;
  UniformGrid movingGrid_;
  UniformGrid stillGrid_;
  bool stillStale_ = true;
};

// Moving-moving pairs go out once, from the lower slot; a big moving
// collider is not in the moving grid, so it tests the others itself.
template <class Keep>
void BroadPhase::PairMoving(size_t index, std::vector<SlotPair>& out, Keep& keep) const {
  const GridItem& m = moving_[index];
  auto withStill = [&](const GridItem& s) {
    if (keep(m.slot, s.slot)) out.push_back({m.slot, s.slot});
  };
  const bool big = movingGrid_.IsBig(index);
  if (big || !stillGrid_.Query(
                 m.bounds, [&](const GridItem& s) { out.push_back({m.slot, s.slot}); },
                 [&](const GridItem& s) { return keep(m.slot, s.slot); })) {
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
      if (m.bounds.Intersects(o.bounds) && keep(m.slot, o.slot)) out.push_back({m.slot, o.slot});
    }
  } else {
    movingGrid_.Query(
        m.bounds, [&](const GridItem& o) { out.push_back({m.slot, o.slot}); },
        [&](const GridItem& o) { return o.slot > m.slot && keep(m.slot, o.slot); });
  }
}

template <class Keep>
void BroadPhase::FindPairs(const std::vector<Bounds>& boundsBySlot, bool stillMoved, std::vector<SlotPair>& out,
                           Keep&& keep) {
  out.clear();
  Refresh(boundsBySlot, stillMoved);
  for (size_t i = 0; i < moving_.size(); ++i) PairMoving(i, out, keep);
}

}  // namespace Platform
