/*
 * Packs each pair of slots into one 64-bit key, so that sorting and searching compare single
 * integers. Add fills next_ in any order, SortNext makes it sorted and unique for the merge in
 * Finish, and Had and RemoveSlot work on live_.
 */
#include "platform/physics/pair_tracker.h"

#include <algorithm>

namespace Platform {

namespace {
int SlotA(uint64_t key) { return static_cast<int>(key >> 32); }
int SlotB(uint64_t key) { return static_cast<int>(key & 0xffffffffu); }
}  // namespace

uint64_t PairTracker::Key(int slotA, int slotB) {
  if (slotA > slotB) std::swap(slotA, slotB);
  // The lower slot takes the high half: slots 5 and 2 give (2 << 32) | 5, the same as 2 and 5.
  return (static_cast<uint64_t>(slotA) << 32) | static_cast<uint32_t>(slotB);
}

void PairTracker::Add(int slotA, Collider* a, int slotB, Collider* b) {
  // Key orders only its own copies of the slots, so the colliders are swapped here to keep a with
  // the lower slot.
  if (slotA > slotB) std::swap(a, b);
  next_.push_back({Key(slotA, slotB), a, b});
}

bool PairTracker::Had(int slotA, int slotB) const {
  const uint64_t key = Key(slotA, slotB);
  // Needs live_ sorted by key; RemoveSlot keeps that order as it erases.
  auto it = std::lower_bound(live_.begin(), live_.end(), key,
                             [](const TrackedPair& p, uint64_t k) { return p.key < k; });
  return it != live_.end() && it->key == key;
}

void PairTracker::SortNext() {
  auto byKey = [](const TrackedPair& l, const TrackedPair& r) { return l.key < r.key; };
  // Pairs found in key order need no sort.
  if (!std::is_sorted(next_.begin(), next_.end(), byKey)) std::sort(next_.begin(), next_.end(), byKey);
  // A pair found twice in one step (never by the sweep, but cheap to guard).
  next_.erase(std::unique(next_.begin(), next_.end(),
                          [](const TrackedPair& l, const TrackedPair& r) { return l.key == r.key; }),
              next_.end());
}

void PairTracker::RemoveSlot(int slot, std::vector<TrackedPair>& removed) {
  std::erase_if(live_, [&](const TrackedPair& p) {
    if (SlotA(p.key) != slot && SlotB(p.key) != slot) return false;
    // Appends, so what the caller already had in removed stays.
    removed.push_back(p);
    return true;
  });
}

void PairTracker::RemoveSlot(int slot) {
  std::erase_if(live_, [&](const TrackedPair& p) { return SlotA(p.key) == slot || SlotB(p.key) == slot; });
}

}  // namespace Platform
