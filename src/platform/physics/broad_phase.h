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
  void FindPairs(const std::vector<Bounds>& boundsBySlot, bool stillMoved, std::vector<SlotPair>& out);

 private:
  void PairMoving(size_t index, std::vector<SlotPair>& out) const;

  std::vector<GridItem> moving_;
  std::vector<GridItem> still_;
  UniformGrid movingGrid_;
  UniformGrid stillGrid_;
  bool stillStale_ = true;
};

}  // namespace Platform
