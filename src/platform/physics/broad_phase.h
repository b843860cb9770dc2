#pragma once
// Finds the collider pairs whose world bounds overlap. Colliders are split
// into those that move with a body and those that do not; only pairs with at
// least one moving collider can raise messages, so still-still pairs are
// never visited. Still colliders sit in a grid that is rebuilt only when one
// of them moved; or, when the caller names the ones that moved and joined,
// those are left out of the grid and tested one by one until they are too
// many (coins resting in a pipe stay put while a few slide). Moving
// colliders get fresh grids every step and look up all of them. Moving colliders of a crowd that never pairs within itself
// (a layer that ignores itself) get a grid of their own and never look
// into it: a pile of such colliders in one place costs nothing. A grid of
// a handful is not built: they are tested one by one. Of two crowds
// without a grid, only the smaller's members look into the other, for the
// pairs on both sides (the knife over the coins in flight). The pairs
// come out in no particular order. Buffers are kept, so a steady step
// allocates nothing.
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/bounds.h"
#include "platform/physics/uniform_grid.h"

namespace Platform {

struct SlotPair {
  int a;  // a moving collider
  int b;
};

// The layers of a collider as the broad phase sees them: its own (a bit,
// bit 32 for a layer outside the table, which nothing ignores) and those it
// ignores. A moving collider does not look among colliders whose layers it
// ignores, every one.
struct LayerBits {
  uint64_t own = 1;
  uint64_t ignores = 0;
};

class BroadPhase {
 public:
  // Replaces the members. keepStillGrid: the still colliders that joined
  // or moved since the last step are named by StillMoved, so the grid of
  // those that did not stays good.
  void Reset(const std::vector<int>& movingSlots, const std::vector<int>& stillSlots, bool keepStillGrid = false);
  // Still colliders whose bounds changed since the last FindPairs (new ones
  // included), for a FindPairs told that no still collider moved.
  void StillMoved(const std::vector<int>& slots);
  // Pairs of slots whose bounds overlap. boundsBySlot is indexed by slot;
  // stillMoved says whether any still collider's bounds changed.
  void FindPairs(const std::vector<Bounds>& boundsBySlot, bool stillMoved, std::vector<SlotPair>& out) {
    FindPairs(boundsBySlot, stillMoved, out, [](int, int) { return true; });
  }
  // The same, keeping only the pairs for which keep(a, b) holds: pairs that
  // can never touch (one body, ignored layers) are dropped before anyone
  // walks over them. crowd(slot) sorts moving slots into crowds (see
  // above); keep must refuse every pair within a crowd.
  template <class Keep>
  void FindPairs(const std::vector<Bounds>& boundsBySlot, bool stillMoved, std::vector<SlotPair>& out, Keep&& keep);
  template <class Keep, class Crowd>
  void FindPairs(const std::vector<Bounds>& boundsBySlot, bool stillMoved, std::vector<SlotPair>& out, Keep&& keep,
                 Crowd&& crowd) {
    FindPairs(boundsBySlot, stillMoved, out, keep, crowd, [](int) { return LayerBits{}; });
  }
  // layers(slot) gives a LayerBits; keep must refuse every pair of a
  // moving collider with one of the layers it ignores.
  template <class Keep, class Crowd, class Layers>
  void FindPairs(const std::vector<Bounds>& boundsBySlot, bool stillMoved, std::vector<SlotPair>& out, Keep&& keep,
                 Crowd&& crowd, Layers&& layers);
  // Puts pairs in the order of their lower slot, then their higher (slots
  // below slotCount).
  void SortByKey(size_t slotCount, std::vector<SlotPair>& pairs);

 private:
  struct Crowd {
    uint64_t key = 0;
    uint64_t layers = 0;  // of its members
    std::vector<GridItem> items;
    std::vector<uint32_t> movingIndex;  // of each item in moving_
    UniformGrid grid;
    bool gridded = true;  // false: so few look into it that one by one is cheaper
    // Round all its items, when not gridded and bounded (crowd-bounds): a
    // look that misses it skips every member.
    Bounds around;
    bool bounded = false;
  };
  void Refresh(const std::vector<Bounds>& boundsBySlot, bool stillMoved);
  template <class Keep>
  void PairMoving(size_t index, std::vector<SlotPair>& out, Keep& keep) const;
  template <class Keep>
  void LookInto(const GridItem& m, uint64_t ignores, const Crowd& crowd, bool both, std::vector<SlotPair>& out,
                Keep& keep) const;
  // Two crowds tested one by one (the knife's, the rope's, the coins in
  // flight) need not both look into each other: each member of the smaller
  // finds every pair with the larger (one-side-looks). By crowd, as bits of
  // the crowds its members look into for the pairs above them, and for all.
  void LookSides();
  bool oneSideLooks_ = false;
  std::vector<uint64_t> halfLooks_, fullLooks_;
  Crowd& CrowdFor(uint64_t key);
  void BoundCrowd(Crowd& crowd);

  std::vector<GridItem> moving_;
  std::vector<uint32_t> crowdOf_;  // by moving index: which of crowds_
  std::vector<uint64_t> movingIgnores_;  // by moving index
  uint64_t stillLayers_ = 0;
  std::vector<uint8_t> bigMoving_;  // by moving index: left out of its crowd's grid
  std::vector<Crowd> crowds_;      // crowds_[0] is the crowd of everyone
  size_t crowdCount_ = 0;
  void KeepStillGrid(const std::vector<Bounds>& boundsBySlot);
  // moved: its bounds changed (else it only joined, or joined again).
  void Loosen(int slot, bool moved);
  bool InGrid(int slot) const { return fresh_[static_cast<size_t>(slot)] != 0; }

  std::vector<GridItem> still_;  // as filed in stillGrid_
  UniformGrid stillGrid_;
  bool stillOneByOne_ = false;  // so few that stillGrid_ was not built: walk still_
  // Round all of still_, when walked (still-bounds): a look that misses it
  // skips them all.
  Bounds stillAround_;
  bool stillBounded_ = false;
  void BoundStill();
  std::vector<int> stillNow_;  // the still members
  std::vector<int> loose_;     // still members tested one by one
  // Whether loose ones go only to the moving colliders that can pair with
  // their layers (and are counted so), and the layers of each loose one, as
  // of this FindPairs.
  static bool LooseByLayer();
  static bool LastCrowdFirst();
  static bool LooseLayersTaken();
  bool byLayer_ = false;
  struct LooseGroup {
    uint64_t own;
    size_t begin, end;  // in looseByLayer_
  };
  std::vector<LooseGroup> looseGroups_;
  // The layers of all the groups (lean-looks): a moving collider that
  // ignores them all (the coins in flight past the merge grid's) skips the
  // groups at once.
  uint64_t looseOwn_ = 0;
  static bool LeanLooks();
  std::vector<int> looseByLayer_;  // loose_ by their layers, each group in loose_'s order
  const std::vector<int>* looseOrder_ = &looseByLayer_;  // or loose_ itself, for one group
  void CountLooseLayers();  // into looseLayers_
  // looseLayers_ holds the count of loose_ as it is, by the layers as they
  // are: the grouping after a kept grid's count need not count again.
  bool looseCounted_ = false;
  void GroupLoose();
  // The loose ones are many still colliders (the coins of the merge grid
  // that came since the grid was built) which few moving ones look at (the
  // knife, too long for the cells): bounds round each run of kLooseChunk of
  // looseOrder_, as of this FindPairs, let a look skip the runs it misses.
  static constexpr size_t kLooseChunk = 16;
  void BoundLooseChunks(const std::vector<Bounds>& boundsBySlot);
  bool chunked_ = false;
  std::vector<Bounds> looseChunks_;
  // Grows whenever looseOrder_ or the bounds of a loose one may change;
  // chunksVersion_ is the count looseChunks_ were made at.
  uint64_t looseVersion_ = 0;
  uint64_t chunksVersion_ = ~uint64_t{0};
  std::vector<uint64_t> stillOwn_;  // by slot, for the still members
  std::vector<std::pair<uint64_t, size_t>> looseLayers_;  // how many loose ones have each
  // By slot: the grid holds the slot's bounds as they are; it is loose; it
  // is a still member.
  std::vector<uint8_t> fresh_, isLoose_, isStill_;
  bool membersChanged_ = false;
  const std::vector<Bounds>* bounds_ = nullptr;  // of the FindPairs under way
  std::vector<uint32_t> slotStart_;  // SortByKey's counts
  std::vector<SlotPair> sorted_;
  std::vector<uint64_t> packed_;  // SortByKey's keys
  // Finds packed_'s rising runs, then puts it in order by merging them
  // (merged-runs), when they are at most kMergedRunsAtMost.
  void FindRuns();
  void MergeRuns();
  static constexpr size_t kMergedRunsAtMost = 32;
  std::vector<size_t> runStarts_;    // of the runs still to merge, and the end
  std::vector<uint64_t> mergeSpare_;  // the merged runs, swapped with packed_
  bool stillStale_ = true;
};

// Moving-moving pairs go out once, from the lower slot; a big moving
// collider is in no grid, so it tests the others itself.
template <class Keep>
void BroadPhase::PairMoving(size_t index, std::vector<SlotPair>& out, Keep& keep) const {
  const GridItem& m = moving_[index];
  auto withStill = [&](const GridItem& s) {
    if (keep(m.slot, s.slot)) out.push_back({m.slot, s.slot});
  };
  const bool big = bigMoving_[index] != 0;
  const uint64_t ignores = movingIgnores_[index];
  if (!(stillLayers_ & ~ignores)) {
    // No still collider it could pair with.
  } else if (stillBounded_ && !m.bounds.Intersects(stillAround_)) {
    // Misses the handful of still ones, every one.
  } else if (big || stillOneByOne_ || !stillGrid_.Query(
                 m.bounds, [&](const GridItem& s) { out.push_back({m.slot, s.slot}); },
                 [&](const GridItem& s) { return InGrid(s.slot) && keep(m.slot, s.slot); })) {
    for (const GridItem& s : still_)
      if (m.bounds.Intersects(s.bounds) && InGrid(s.slot)) withStill(s);
  } else {
    for (int i : stillGrid_.big())
      if (m.bounds.Intersects(still_[i].bounds) && InGrid(still_[i].slot)) withStill(still_[i]);
  }
  if (byLayer_ && !(looseOwn_ & ~ignores)) {
    // Ignores the layers of every loose one.
  } else if (byLayer_) {
    for (const LooseGroup& g : looseGroups_) {
      if (!(g.own & ~ignores)) continue;
      for (size_t k = g.begin; k < g.end; ++k) {
        // A chunk begins: all of it is skipped when its bounds miss.
        if (chunked_ && k % kLooseChunk == 0 && !m.bounds.Intersects(looseChunks_[k / kLooseChunk])) {
          k = std::min(k + kLooseChunk, g.end) - 1;
          continue;
        }
        const int l = (*looseOrder_)[k];
        if (m.bounds.Intersects((*bounds_)[l]) && keep(m.slot, l)) out.push_back({m.slot, l});
      }
    }
  } else if (stillLayers_ & ~ignores) {
    for (int l : loose_)
      if (m.bounds.Intersects((*bounds_)[l]) && keep(m.slot, l)) out.push_back({m.slot, l});
  }
  const uint32_t own = crowdOf_[index];
  if (big) {
    for (size_t i = 0; i < moving_.size(); ++i) {
      const GridItem& o = moving_[i];
      if (i == index || (bigMoving_[i] && o.slot < m.slot) || (own != 0 && crowdOf_[i] == own)) continue;
      if (m.bounds.Intersects(o.bounds) && keep(m.slot, o.slot)) out.push_back({m.slot, o.slot});
    }
    return;
  }
  if (oneSideLooks_) {
    // A crowd one by one looks into each other such crowd as LookSides
    // chose: all the pairs from the smaller side (in either slot order, the
    // lower slot first as ever), none from the larger.
    for (uint64_t bits = halfLooks_[own]; bits; bits &= bits - 1)
      LookInto(m, ignores, crowds_[static_cast<size_t>(std::countr_zero(bits))], false, out, keep);
    for (uint64_t bits = fullLooks_[own]; bits; bits &= bits - 1)
      LookInto(m, ignores, crowds_[static_cast<size_t>(std::countr_zero(bits))], true, out, keep);
    return;
  }
  for (size_t c = 0; c < crowdCount_; ++c) {
    if (own != 0 && c == own) continue;  // a crowd never pairs within itself
    LookInto(m, ignores, crowds_[c], false, out, keep);
  }
}

// both: the pairs with members of either slot, else only with those above
// m's (the lower slot's look finds a pair). Only crowds without a grid are
// looked into for both.
template <class Keep>
void BroadPhase::LookInto(const GridItem& m, uint64_t ignores, const Crowd& crowd, bool both,
                          std::vector<SlotPair>& out, Keep& keep) const {
  if (!(crowd.layers & ~ignores)) return;
  auto wanted = [&](const GridItem& o) { return o.slot > m.slot && keep(m.slot, o.slot); };
  if (crowd.gridded &&
      crowd.grid.Query(m.bounds, [&](const GridItem& o) { out.push_back({m.slot, o.slot}); }, wanted))
    return;
  if (crowd.bounded && !m.bounds.Intersects(crowd.around)) return;
  // No grid, or too large for its cells: the filed members one by one
  // (the big ones pair by themselves).
  for (size_t k = 0; k < crowd.items.size(); ++k) {
    const GridItem& o = crowd.items[k];
    if ((crowd.gridded && crowd.grid.IsBig(k)) || !m.bounds.Intersects(o.bounds)) continue;
    if (o.slot > m.slot) {
      if (keep(m.slot, o.slot)) out.push_back({m.slot, o.slot});
    } else if (both && keep(o.slot, m.slot)) {
      out.push_back({o.slot, m.slot});
    }
  }
}

template <class Keep>
void BroadPhase::FindPairs(const std::vector<Bounds>& boundsBySlot, bool stillMoved, std::vector<SlotPair>& out,
                           Keep&& keep) {
  FindPairs(boundsBySlot, stillMoved, out, keep, [](int) { return uint64_t{0}; });
}

template <class Keep, class CrowdKey, class Layers>
void BroadPhase::FindPairs(const std::vector<Bounds>& boundsBySlot, bool stillMoved, std::vector<SlotPair>& out,
                           Keep&& keep, CrowdKey&& crowd, Layers&& layers) {
  out.clear();
  if (crowdCount_ == 0) CrowdFor(0);
  crowdOf_.resize(moving_.size());
  movingIgnores_.resize(moving_.size());
  for (size_t c = 0; c < crowdCount_; ++c) crowds_[c].layers = 0;
  // Neighbouring slots mostly share a crowd (a coin's colliders, a run of
  // coins): the last one found is tried first (last-crowd).
  const bool lastFirst = LastCrowdFirst();
  uint64_t lastKey = 0;
  size_t lastCrowd = 0;
  for (size_t i = 0; i < moving_.size(); ++i) {
    const uint64_t key = crowd(moving_[i].slot);
    size_t c = 0;
    if (lastFirst && key == lastKey) {
      c = lastCrowd;
    } else if (key != 0) {
      while (c < crowdCount_ && crowds_[c].key != key) ++c;
      if (c == crowdCount_) CrowdFor(key);
    }
    lastKey = key;
    lastCrowd = c;
    crowdOf_[i] = static_cast<uint32_t>(c);
    const LayerBits bits = layers(moving_[i].slot);
    movingIgnores_[i] = bits.ignores;
    crowds_[c].layers |= bits.own;
  }
  stillLayers_ = 0;
  byLayer_ = LooseByLayer();
  if (byLayer_ && stillOwn_.size() < boundsBySlot.size()) stillOwn_.resize(boundsBySlot.size());
  for (int s : stillNow_) {
    const uint64_t own = layers(s).own;
    stillLayers_ |= own;
    if (byLayer_) {
      if (stillOwn_[static_cast<size_t>(s)] != own) ++looseVersion_;  // a loose one may change its group
      stillOwn_[static_cast<size_t>(s)] = own;
    }
  }
  Refresh(boundsBySlot, stillMoved);
  if (byLayer_) {
    // The loose ones as Refresh left them, their layers as of now. They are
    // still members, whose layers were taken above (layers-once).
    if (!LooseLayersTaken()) {
      for (int l : loose_) {
        const uint64_t own = layers(l).own;
        if (stillOwn_[static_cast<size_t>(l)] != own) {
          looseCounted_ = false;
          ++looseVersion_;
        }
        stillOwn_[static_cast<size_t>(l)] = own;
      }
    }
    GroupLoose();
    BoundLooseChunks(boundsBySlot);
  }
  bounds_ = &boundsBySlot;
  for (size_t i = 0; i < moving_.size(); ++i) PairMoving(i, out, keep);
  bounds_ = nullptr;
}

}  // namespace Platform
