#include "platform/physics/pair_tracker.h"

#include <algorithm>

namespace Platform {

namespace {
int SlotA(uint64_t key) { return static_cast<int>(key >> 32); }
int SlotB(uint64_t key) { return static_cast<int>(key & 0xffffffffu); }
}  // namespace

void PairTracker::Add(int slotA, Collider* a, int slotB, Collider* b) {
  if (slotA > slotB) {
    std::swap(slotA, slotB);
    std::swap(a, b);
  }
  const uint64_t key = (static_cast<uint64_t>(slotA) << 32) | static_cast<uint32_t>(slotB);
  next_.push_back({key, a, b});
}

void PairTracker::SortNext() {
  std::sort(next_.begin(), next_.end(), [](const TrackedPair& l, const TrackedPair& r) { return l.key < r.key; });
  // A pair found twice in one step (never by the sweep, but cheap to guard).
  next_.erase(std::unique(next_.begin(), next_.end(),
                          [](const TrackedPair& l, const TrackedPair& r) { return l.key == r.key; }),
              next_.end());
}

void PairTracker::RemoveSlot(int slot, std::vector<TrackedPair>& removed) {
  std::erase_if(live_, [&](const TrackedPair& p) {
    if (SlotA(p.key) != slot && SlotB(p.key) != slot) return false;
    removed.push_back(p);
    return true;
  });
}

void PairTracker::RemoveSlot(int slot) {
  std::erase_if(live_, [&](const TrackedPair& p) { return SlotA(p.key) == slot || SlotB(p.key) == slot; });
}

}  // namespace Platform
