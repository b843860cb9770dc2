#include "platform/physics/broad_phase.h"

#include <algorithm>

namespace Platform {

void BroadPhase::Reset(const std::vector<int>& movingSlots, const std::vector<int>& stillSlots) {
  moving_.clear();
  still_.clear();
  for (int s : movingSlots) moving_.push_back({0, 0, s});
  for (int s : stillSlots) still_.push_back({0, 0, s});
  resort_ = true;
}

// Sweep along the axis the colliders spread over most; switching only on a
// clear difference keeps the lists nearly sorted between steps.
void BroadPhase::ChooseAxis(const std::vector<Bounds>& boundsBySlot) {
  const size_t n = moving_.size() + still_.size();
  if (n < 2) return;
  Vector3 sum(0), sum2(0);
  auto add = [&](const std::vector<Entry>& list) {
    for (const Entry& e : list) {
      const Vector3 c = boundsBySlot[e.slot].center();
      sum += c;
      sum2 += c * c;
    }
  };
  add(moving_);
  add(still_);
  const float inv = 1.0f / static_cast<float>(n);
  const Vector3 variance = sum2 * inv - (sum * inv) * (sum * inv);
  int best = axis_;
  for (int i = 0; i < 3; ++i)
    if (variance[i] > variance[best] * 2.0f) best = i;
  if (best != axis_) {
    axis_ = best;
    resort_ = true;
  }
}

void BroadPhase::Refresh(std::vector<Entry>& list, const std::vector<Bounds>& boundsBySlot) const {
  for (Entry& e : list) {
    const Bounds& b = boundsBySlot[e.slot];
    e.min = b.min[axis_];
    e.max = b.max[axis_];
  }
}

void BroadPhase::Sort(std::vector<Entry>& list, bool fromScratch) {
  if (fromScratch) {
    std::sort(list.begin(), list.end(), [](const Entry& l, const Entry& r) { return l.min < r.min; });
    return;
  }
  for (size_t i = 1; i < list.size(); ++i) {
    const Entry e = list[i];
    size_t j = i;
    while (j > 0 && list[j - 1].min > e.min) {
      list[j] = list[j - 1];
      --j;
    }
    list[j] = e;
  }
}

// Tests e against the open intervals in `active`, dropping the ones that end
// before e starts (later entries start later still).
void BroadPhase::Scan(std::vector<Entry>& active, const Entry& e, bool eIsMoving,
                      const std::vector<Bounds>& boundsBySlot, std::vector<SlotPair>& out) {
  const Bounds& eb = boundsBySlot[e.slot];
  for (size_t k = 0; k < active.size();) {
    const Entry& a = active[k];
    if (a.max < e.min) {
      active[k] = active.back();
      active.pop_back();
      continue;
    }
    if (eb.Intersects(boundsBySlot[a.slot])) out.push_back(eIsMoving ? SlotPair{e.slot, a.slot} : SlotPair{a.slot, e.slot});
    ++k;
  }
}

void BroadPhase::FindPairs(const std::vector<Bounds>& boundsBySlot, std::vector<SlotPair>& out) {
  out.clear();
  ChooseAxis(boundsBySlot);
  Refresh(moving_, boundsBySlot);
  Refresh(still_, boundsBySlot);
  Sort(moving_, resort_);
  Sort(still_, resort_);
  resort_ = false;

  activeMoving_.clear();
  activeStill_.clear();
  size_t i = 0, j = 0;
  while (i < moving_.size() || j < still_.size()) {
    const bool takeMoving = j == still_.size() || (i < moving_.size() && moving_[i].min <= still_[j].min);
    if (takeMoving) {
      const Entry& e = moving_[i++];
      Scan(activeStill_, e, true, boundsBySlot, out);
      Scan(activeMoving_, e, true, boundsBySlot, out);
      activeMoving_.push_back(e);
    } else {
      const Entry& e = still_[j++];
      Scan(activeMoving_, e, false, boundsBySlot, out);
      activeStill_.push_back(e);
    }
  }
}

}  // namespace Platform
