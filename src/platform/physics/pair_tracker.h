#pragma once
// Which collider pairs touched in the last step. Each step lists the pairs
// touching now; Finish compares them with the last step's and reports the
// pairs that began, went on and ended. Pairs are keyed by slot, so a
// collider that leaves the world must be taken out with RemoveSlot before
// its slot is reused. Buffers are kept between steps.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform {

class Collider;

struct TrackedPair {
  uint64_t key;
  Collider* a;
  Collider* b;
};

class PairTracker {
 public:
  void Begin() { next_.clear(); }
  void Add(int slotA, Collider* a, int slotB, Collider* b);
  // Sorts this step's pairs and reports the changes against the last step.
  template <class Began, class Stayed, class Ended>
  void Finish(Began&& began, Stayed&& stayed, Ended&& ended);
  // Drops the pairs of a slot and hands them to `removed`.
  void RemoveSlot(int slot, std::vector<TrackedPair>& removed);
  void RemoveSlot(int slot);
  size_t size() const { return live_.size(); }
  const std::vector<TrackedPair>& live() const { return live_; }
  // Whether the pair touched in the last finished step (and has not been
  // removed since).
  bool Had(int slotA, int slotB) const;

 private:
  static uint64_t Key(int slotA, int slotB);
  void SortNext();
  std::vector<TrackedPair> live_;  // sorted by key
  std::vector<TrackedPair> next_;
};

template <class Began, class Stayed, class Ended>
void PairTracker::Finish(Began&& began, Stayed&& stayed, Ended&& ended) {
  SortNext();
  size_t i = 0, j = 0;
  while (i < live_.size() || j < next_.size()) {
    if (j == next_.size() || (i < live_.size() && live_[i].key < next_[j].key)) {
      ended(live_[i++]);
    } else if (i == live_.size() || next_[j].key < live_[i].key) {
      began(next_[j++]);
    } else {
      stayed(next_[j++]);
      ++i;
    }
  }
  live_.swap(next_);
}

}  // namespace Platform
