#pragma once
// Sort-and-sweep over world bounds. Colliders are split into those that move
// with a body and those that do not; only pairs with at least one moving
// collider can raise messages, so still-still pairs are never visited. The
// lists stay sorted from step to step (insertion sort on nearly sorted data)
// and all buffers are kept, so a steady step allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/physics/bounds.h"

namespace Platform {

struct SlotPair {
  int a;  // always a moving collider
  int b;
};

class BroadPhase {
 public:
  // Replaces the members; the next FindPairs sorts from scratch.
  void Reset(const std::vector<int>& movingSlots, const std::vector<int>& stillSlots);
  // Pairs of slots whose bounds overlap. boundsBySlot is indexed by slot.
  void FindPairs(const std::vector<Bounds>& boundsBySlot, std::vector<SlotPair>& out);

 private:
  struct Entry {
    float min;
    float max;
    int slot;
  };
  void ChooseAxis(const std::vector<Bounds>& boundsBySlot);
  void Refresh(std::vector<Entry>& list, const std::vector<Bounds>& boundsBySlot) const;
  static void Sort(std::vector<Entry>& list, bool fromScratch);
  static void Scan(std::vector<Entry>& active, const Entry& e, bool eIsMoving,
                   const std::vector<Bounds>& boundsBySlot, std::vector<SlotPair>& out);

  std::vector<Entry> moving_;
  std::vector<Entry> still_;
  std::vector<Entry> activeMoving_;
  std::vector<Entry> activeStill_;
  int axis_ = 0;
  bool resort_ = true;
};

}  // namespace Platform
