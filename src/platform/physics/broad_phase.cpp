#include "platform/physics/broad_phase.h"

namespace Platform {

namespace {
constexpr size_t kFewLookers = 8;
}  // namespace

void BroadPhase::Reset(const std::vector<int>& movingSlots, const std::vector<int>& stillSlots) {
  moving_.clear();
  still_.clear();
  for (int s : movingSlots) moving_.push_back({{}, s});
  for (int s : stillSlots) still_.push_back({{}, s});
  stillStale_ = true;
}

BroadPhase::Crowd& BroadPhase::CrowdFor(uint32_t key) {
  if (crowdCount_ == crowds_.size()) crowds_.emplace_back();
  Crowd& c = crowds_[crowdCount_++];
  c.key = key;
  return c;
}

// crowdOf_ is filled; each crowd's grid is built from its members.
void BroadPhase::Refresh(const std::vector<Bounds>& boundsBySlot, bool stillMoved) {
  if (stillMoved || stillStale_) {
    for (GridItem& s : still_) s.bounds = boundsBySlot[s.slot];
    stillGrid_.Build(still_);
    stillStale_ = false;
  }
  for (size_t c = 0; c < crowdCount_; ++c) {
    crowds_[c].items.clear();
    crowds_[c].movingIndex.clear();
  }
  for (size_t i = 0; i < moving_.size(); ++i) {
    GridItem& m = moving_[i];
    m.bounds = boundsBySlot[m.slot];
    Crowd& c = crowds_[crowdOf_[i]];
    c.items.push_back(m);
    c.movingIndex.push_back(static_cast<uint32_t>(i));
  }
  bigMoving_.assign(moving_.size(), 0);
  for (size_t c = 0; c < crowdCount_; ++c) {
    Crowd& crowd = crowds_[c];
    // Only the others look into a crowd: a pile of dropped coins that a
    // knife and two rope pieces ask about needs no grid.
    crowd.gridded = c == 0 || moving_.size() - crowd.items.size() > kFewLookers;
    if (!crowd.gridded) continue;
    crowd.grid.Build(crowd.items);
    for (size_t k = 0; k < crowd.items.size(); ++k)
      if (crowd.grid.IsBig(k)) bigMoving_[crowd.movingIndex[k]] = 1;
  }
}

}  // namespace Platform
