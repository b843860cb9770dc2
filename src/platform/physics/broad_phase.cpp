#include "platform/physics/broad_phase.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "platform/core/speed_up.h"

namespace Platform {

namespace {
constexpr size_t kFewLookers = 8;
// Loose still colliders are kept while the tests of them cost less than
// this many a still collider.
constexpr size_t kLooseTestsPerStill = 4;
// Runs of one lower slot longer than this are sorted, shorter ones by insertion.
constexpr size_t kShortRun = 16;

SpeedUp kLooseByLayer{"loose-by-layer",
                      "a still collider that moved is tested only by moving colliders that can pair with its layer, "
                      "and the still grid is rebuilt by the count of those tests"};

SpeedUp kLooseOnce{"loose-once", "when the members change, a still collider already loose is not loosened again"};

SpeedUp kCountOnce{"count-loose-once",
                   "the still colliders that moved are counted by layer once a step, not twice, and not copied "
                   "when they share one layer"};

// A look-up by cells costs more than the tests of a handful of colliders
// one by one: the knife's crowd, the rope's two pieces.
constexpr size_t kFewItems = 8;
SpeedUp kSmallGrids{"small-grids", "a handful of colliders is tested one by one instead of filed in a grid"};
bool OneByOne(size_t items) { return items <= kFewItems && kSmallGrids.on(); }

uint64_t KeyOf(const SlotPair& p) {
  const auto [lo, hi] = std::minmax(p.a, p.b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(lo)) << 32) | static_cast<uint32_t>(hi);
}
int LowOf(const SlotPair& p) { return std::min(p.a, p.b); }

SpeedUp kPackedSort{"packed-sort",
                    "pairs are put in key order by sorting packed keys, not by a count over every slot"};
// A pair as one number that sorts as its key: the lower slot, the higher,
// and which of the two came first (slots are ints, so 31 bits each). No pair
// comes twice, so the last bit never decides.
uint64_t PackedOf(const SlotPair& p) {
  const auto [lo, hi] = std::minmax(p.a, p.b);
  return (static_cast<uint64_t>(lo) << 32) | (static_cast<uint64_t>(hi) << 1) | (p.a != lo ? 1u : 0u);
}
SlotPair UnpackedOf(uint64_t k) {
  const int lo = static_cast<int>(k >> 32), hi = static_cast<int>((k >> 1) & 0x7fffffffu);
  return (k & 1u) ? SlotPair{hi, lo} : SlotPair{lo, hi};
}
}  // namespace

bool BroadPhase::LooseByLayer() { return kLooseByLayer.on(); }

SpeedUp kLastCrowd{"last-crowd", "a moving collider's crowd is first looked for as the one of the collider before it"};
bool BroadPhase::LastCrowdFirst() { return kLastCrowd.on(); }

SpeedUp kLayersOnce{"layers-once",
                    "the layers of the loose still colliders are taken once a step, with those of all still members"};
bool BroadPhase::LooseLayersTaken() { return kLayersOnce.on(); }

SpeedUp kMergedRuns{"merged-runs",
                    "a step's packed pair keys are put in order by merging the rising runs they come in, not by a sort"};

// Each moving collider finds its pairs in the order of its look-ups, so the
// keys come in a handful of rising runs (some nine in a crowded step of a
// few hundred): merging runs two by two costs less than a sort. No key comes
// twice, so the order is the sort's to the bit.
void BroadPhase::FindRuns() {
  runStarts_.clear();
  runStarts_.push_back(0);
  for (size_t i = 1; i < packed_.size(); ++i)
    if (packed_[i] < packed_[i - 1]) runStarts_.push_back(i);
  runStarts_.push_back(packed_.size());
}

void BroadPhase::MergeRuns() {
  mergeSpare_.resize(packed_.size());
  while (runStarts_.size() > 2) {
    // Runs r and r + 1 become one in mergeSpare_; an odd last run is copied.
    size_t kept = 0;
    for (size_t r = 0; r + 1 < runStarts_.size(); r += 2) {
      const auto begin = static_cast<long>(runStarts_[r]);
      const auto mid = static_cast<long>(runStarts_[r + 1]);
      const auto end = static_cast<long>(runStarts_[std::min(r + 2, runStarts_.size() - 1)]);
      std::merge(packed_.begin() + begin, packed_.begin() + mid, packed_.begin() + mid, packed_.begin() + end,
                 mergeSpare_.begin() + begin);
      runStarts_[kept++] = runStarts_[r];
    }
    runStarts_[kept++] = packed_.size();
    runStarts_.resize(kept);
    packed_.swap(mergeSpare_);
  }
}

// A step's pairs are a few hundred among thousands of slots, and one slot
// may hold a long run of them (the collector round a crowd of coins, the
// knife over a row): a sort of their packed keys costs less than a count over
// every slot and a sort of the long runs.
void BroadPhase::SortByKey(size_t slotCount, std::vector<SlotPair>& pairs) {
  if (pairs.size() < 2) return;
  if (kPackedSort.on()) {
    packed_.resize(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) packed_[i] = PackedOf(pairs[i]);
    if (kMergedRuns.on()) FindRuns();
    // Pairs in many short runs (a thousand triggers swept by as many bodies)
    // are put in order faster by the count below; both give the one order.
    if (!kMergedRuns.on() || runStarts_.size() <= kMergedRunsAtMost + 1) {
      if (kMergedRuns.on()) MergeRuns();
      else std::sort(packed_.begin(), packed_.end());
      for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = UnpackedOf(packed_[i]);
      return;
    }
  }
  // A counting sort by the lower slot; the pairs of one slot are few but for
  // the odd long one (a blade across the line).
  slotStart_.assign(slotCount + 1, 0);
  for (const SlotPair& p : pairs) ++slotStart_[LowOf(p) + 1];
  for (size_t i = 1; i <= slotCount; ++i) slotStart_[i] += slotStart_[i - 1];
  sorted_.resize(pairs.size());
  for (const SlotPair& p : pairs) sorted_[slotStart_[LowOf(p)]++] = p;
  auto byKey = [](const SlotPair& l, const SlotPair& r) { return KeyOf(l) < KeyOf(r); };
  for (size_t begin = 0; begin < sorted_.size();) {
    const int low = LowOf(sorted_[begin]);
    size_t end = begin + 1;
    while (end < sorted_.size() && LowOf(sorted_[end]) == low) ++end;
    if (end - begin > kShortRun) {
      std::sort(sorted_.begin() + static_cast<long>(begin), sorted_.begin() + static_cast<long>(end), byKey);
    } else {
      for (size_t i = begin + 1; i < end; ++i) {
        const SlotPair v = sorted_[i];
        size_t j = i;
        for (; j > begin && byKey(v, sorted_[j - 1]); --j) sorted_[j] = sorted_[j - 1];
        sorted_[j] = v;
      }
    }
    begin = end;
  }
  pairs.swap(sorted_);
}

void BroadPhase::Reset(const std::vector<int>& movingSlots, const std::vector<int>& stillSlots, bool keepStillGrid) {
  moving_.clear();
  for (int s : movingSlots) moving_.push_back({{}, s});
  stillNow_ = stillSlots;
  membersChanged_ = true;
  if (!keepStillGrid) stillStale_ = true;
}

void BroadPhase::Loosen(int slot, bool moved) {
  const auto s = static_cast<size_t>(slot);
  if (s >= fresh_.size()) {
    fresh_.resize(s + 1, 0);
    isLoose_.resize(s + 1, 0);
    isStill_.resize(s + 1, 0);
  }
  fresh_[s] = 0;
  if (moved) ++looseVersion_;
  if (isLoose_[s]) return;
  ++looseVersion_;
  isLoose_[s] = 1;
  loose_.push_back(slot);
  looseCounted_ = false;
}

void BroadPhase::StillMoved(const std::vector<int>& slots) {
  for (int s : slots) Loosen(s, true);
}

// The grid stays; members that left drop out of it, members new to it are
// loose, and once the loose ones are many the grid is built afresh.
void BroadPhase::KeepStillGrid(const std::vector<Bounds>& boundsBySlot) {
  const size_t slots = boundsBySlot.size();
  if (fresh_.size() < slots) {
    fresh_.resize(slots, 0);
    isLoose_.resize(slots, 0);
    isStill_.resize(slots, 0);
  }
  if (membersChanged_) {
    std::fill(isStill_.begin(), isStill_.end(), 0);
    for (int s : stillNow_) isStill_[s] = 1;
    for (const GridItem& g : still_)
      if (!isStill_[g.slot]) fresh_[g.slot] = 0;
    std::erase_if(loose_, [&](int s) {
      if (isStill_[s]) return false;
      isLoose_[s] = 0;
      looseCounted_ = false;
      ++looseVersion_;
      return true;
    });
    // Those loose already stay so (most of them, once the grid is old).
    const bool once = kLooseOnce.on();
    for (int s : stillNow_)
      if (!fresh_[s] && !(once && isLoose_[s])) Loosen(s, false);
    membersChanged_ = false;
  }
  // Each moving collider tests each loose one; a build is a few passes over
  // the still ones.
  size_t tests = 0;
  if (byLayer_) {
    // Only those that can pair with its layers: a coin of the merge grid
    // sliding into place is no business of the dropped parts, which ignore
    // its layer.
    CountLooseLayers();
    for (const auto& [own, sharing] : looseLayers_) {
      size_t lookers = 0;
      for (uint64_t ignores : movingIgnores_) lookers += (own & ~ignores) != 0;
      tests += sharing * lookers;
    }
  } else {
    size_t lookers = 0;
    for (uint64_t ignores : movingIgnores_) lookers += (stillLayers_ & ~ignores) != 0;
    tests = loose_.size() * lookers;
  }
  if (tests > kLooseTestsPerStill * stillNow_.size()) stillStale_ = true;
}

// Loose ones share few distinct layers, mostly in long runs: a run is
// counted before its layer is looked for.
void BroadPhase::CountLooseLayers() {
  looseCounted_ = kCountOnce.on();
  looseLayers_.clear();
  for (size_t i = 0; i < loose_.size();) {
    const uint64_t own = stillOwn_[static_cast<size_t>(loose_[i])];
    size_t end = i + 1;
    while (end < loose_.size() && stillOwn_[static_cast<size_t>(loose_[end])] == own) ++end;
    auto it = std::find_if(looseLayers_.begin(), looseLayers_.end(), [&](const auto& e) { return e.first == own; });
    if (it == looseLayers_.end()) looseLayers_.push_back({own, end - i});
    else it->second += end - i;
    i = end;
  }
}

// Each layer's loose ones get a run of looseByLayer_.
void BroadPhase::GroupLoose() {
  if (!looseCounted_) CountLooseLayers();
  looseCounted_ = false;
  looseGroups_.clear();
  looseOwn_ = 0;
  size_t begin = 0;
  for (const auto& [own, count] : looseLayers_) {
    looseGroups_.push_back({own, begin, begin});
    looseOwn_ |= own;
    begin += count;
  }
  // Else every layer, which no collider ignores all of.
  if (!LeanLooks()) looseOwn_ = ~uint64_t{0};
  looseOrder_ = &looseByLayer_;
  if (looseGroups_.size() == 1 && kCountOnce.on()) {
    // One layer among them: loose_ is its run already.
    looseGroups_[0].end = loose_.size();
    looseOrder_ = &loose_;
    return;
  }
  looseByLayer_.resize(loose_.size());
  for (int l : loose_) {
    const uint64_t own = stillOwn_[static_cast<size_t>(l)];
    for (LooseGroup& g : looseGroups_)
      if (g.own == own) {
        looseByLayer_[g.end++] = l;
        break;
      }
  }
}

SpeedUp kLooseChunks{"loose-chunks",
                     "a moving collider skips each run of loose still colliders whose bounds all together it misses"};
SpeedUp kKeptChunks{"kept-chunks",
                    "the bounds round runs of loose still colliders are kept while none of them joins, leaves, moves "
                    "or changes layers"};

namespace {
// Bounds round nothing yet: they meet nothing.
Bounds Empty() {
  constexpr float inf = std::numeric_limits<float>::infinity();
  return {Vector3(inf), Vector3(-inf)};
}
// Comparisons pass over NaN bounds, which never meet anything: a NaN member
// leaves the others' bounds as they are.
// (Component by component: a look-up by index costs a branch each.)
inline float Lower(float b, float u) { return b < u ? b : u; }
inline float Higher(float b, float u) { return b > u ? b : u; }
inline void Grow(Bounds& u, const Bounds& b) {
  u.min = {Lower(b.min.x, u.min.x), Lower(b.min.y, u.min.y), Lower(b.min.z, u.min.z)};
  u.max = {Higher(b.max.x, u.max.x), Higher(b.max.y, u.max.y), Higher(b.max.z, u.max.z)};
}
}  // namespace

SpeedUp kWideBounds{"wide-bounds",
                    "the bounds round many colliders grow by their three lower and three upper sides at once"};

namespace {
#if defined(__SSE2__)
static_assert(sizeof(Bounds) == 6 * sizeof(float) && offsetof(Bounds, max) == 3 * sizeof(float));
// The three lower sides in lanes 0-2 (lane 3 takes max.x, unread), the three
// upper in lanes 1-3 (lane 0 takes min.z): each load stays inside the box.
// Lane by lane, min_ps(b, u) is b < u ? b : u and max_ps(b, u) is b > u ? b : u,
// Lower and Higher to the bit, NaN included.
class Growing {
 public:
  void Add(const Bounds& b) {
    const float* f = &b.min.x;
    lo_ = _mm_min_ps(_mm_loadu_ps(f), lo_);
    hi_ = _mm_max_ps(_mm_loadu_ps(f + 2), hi_);
  }
  Bounds Done() const {
    float lo[4], hi[4];
    _mm_storeu_ps(lo, lo_);
    _mm_storeu_ps(hi, hi_);
    return {Vector3(lo[0], lo[1], lo[2]), Vector3(hi[1], hi[2], hi[3])};
  }

 private:
  __m128 lo_ = _mm_set1_ps(std::numeric_limits<float>::infinity());
  __m128 hi_ = _mm_set1_ps(-std::numeric_limits<float>::infinity());
};
#else
class Growing {
 public:
  void Add(const Bounds& b) { Grow(u_, b); }
  Bounds Done() const { return u_; }

 private:
  Bounds u_ = Empty();
};
#endif
}  // namespace

// A chunk may run over two layer groups: it bounds them both, which only
// skips less.
void BroadPhase::BoundLooseChunks(const std::vector<Bounds>& boundsBySlot) {
  chunked_ = kLooseChunks.on() && looseOrder_->size() > kLooseChunk;
  if (!chunked_) return;
  // Nothing loose joined, left, moved or changed layers: the chunks hold.
  if (chunksVersion_ == looseVersion_ && kKeptChunks.on()) return;
  chunksVersion_ = looseVersion_;
  const std::vector<int>& order = *looseOrder_;
  looseChunks_.resize((order.size() + kLooseChunk - 1) / kLooseChunk);
  const bool wide = kWideBounds.on();
  for (size_t c = 0; c < looseChunks_.size(); ++c) {
    if (wide) {
      Growing g;
      const size_t end = std::min(order.size(), (c + 1) * kLooseChunk);
      for (size_t k = c * kLooseChunk; k < end; ++k) g.Add(boundsBySlot[static_cast<size_t>(order[k])]);
      looseChunks_[c] = g.Done();
      continue;
    }
    Bounds u = Empty();
    const size_t end = std::min(order.size(), (c + 1) * kLooseChunk);
    for (size_t k = c * kLooseChunk; k < end; ++k) Grow(u, boundsBySlot[static_cast<size_t>(order[k])]);
    looseChunks_[c] = u;
  }
}

SpeedUp kCrowdBounds{"crowd-bounds",
                     "a moving collider skips a crowd tested one by one (the knife and the rope) when it misses the "
                     "bounds round all of it"};

SpeedUp kLeanLooks{"lean-looks",
                   "the bounds round a crowd or the still handful are grown in a local, and a moving collider that "
                   "ignores the layers of every loose still one skips their groups"};
bool BroadPhase::LeanLooks() { return kLeanLooks.on(); }

namespace {
// Grown in a local, the bounds stay in registers: through the member, every
// store might change the next item's bounds.
Bounds Around(const std::vector<GridItem>& items) {
  if (kWideBounds.on()) {
    Growing g;
    for (const GridItem& it : items) g.Add(it.bounds);
    return g.Done();
  }
  Bounds u = Empty();
  for (const GridItem& it : items) Grow(u, it.bounds);
  return u;
}
}  // namespace

void BroadPhase::BoundCrowd(Crowd& crowd) {
  crowd.bounded = kCrowdBounds.on();
  if (!crowd.bounded) return;
  if (LeanLooks()) {
    crowd.around = Around(crowd.items);
    return;
  }
  crowd.around = Empty();
  for (const GridItem& it : crowd.items) Grow(crowd.around, it.bounds);
}

SpeedUp kStillBounds{"still-bounds",
                     "a moving collider skips the handful of still ones tested one by one when it misses the bounds "
                     "round them all"};

// The handful stays as filed until the grid is built again.
void BroadPhase::BoundStill() {
  stillBounded_ = stillOneByOne_ && kStillBounds.on();
  if (!stillBounded_) return;
  if (LeanLooks()) {
    stillAround_ = Around(still_);
    return;
  }
  stillAround_ = Empty();
  for (const GridItem& it : still_) Grow(stillAround_, it.bounds);
}

BroadPhase::Crowd& BroadPhase::CrowdFor(uint64_t key) {
  if (crowdCount_ == crowds_.size()) crowds_.emplace_back();
  Crowd& c = crowds_[crowdCount_++];
  c.key = key;
  c.layers = 0;
  return c;
}

// crowdOf_ is filled; each crowd's grid is built from its members.
void BroadPhase::Refresh(const std::vector<Bounds>& boundsBySlot, bool stillMoved) {
  if (!stillMoved && !stillStale_) KeepStillGrid(boundsBySlot);
  if (stillMoved || stillStale_) {
    if (fresh_.size() < boundsBySlot.size()) {
      fresh_.resize(boundsBySlot.size(), 0);
      isLoose_.resize(boundsBySlot.size(), 0);
      isStill_.resize(boundsBySlot.size(), 0);
    }
    for (const GridItem& g : still_) fresh_[g.slot] = 0;
    for (int s : loose_) isLoose_[s] = 0;
    loose_.clear();
    looseCounted_ = false;
    ++looseVersion_;
    still_.clear();
    for (int s : stillNow_) {
      still_.push_back({boundsBySlot[s], s});
      fresh_[s] = 1;
    }
    stillOneByOne_ = OneByOne(still_.size());
    if (!stillOneByOne_) stillGrid_.Build(still_);
    BoundStill();
    stillStale_ = false;
    membersChanged_ = false;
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
    crowd.bounded = false;
    if (OneByOne(crowd.items.size())) {
      crowd.gridded = false;
      BoundCrowd(crowd);
      continue;
    }
    // Only the others look into a crowd, and only those that do not ignore
    // its layers: a pile of dropped coins that two rope pieces ask about
    // needs no grid.
    size_t lookers = 0;
    for (size_t i = 0; i < moving_.size() && lookers <= kFewLookers && c != 0; ++i)
      lookers += crowdOf_[i] != c && (crowd.layers & ~movingIgnores_[i]) != 0;
    crowd.gridded = c == 0 || lookers > kFewLookers;
    if (!crowd.gridded) {
      BoundCrowd(crowd);
      continue;
    }
    crowd.grid.Build(crowd.items);
    for (size_t k = 0; k < crowd.items.size(); ++k)
      if (crowd.grid.IsBig(k)) bigMoving_[crowd.movingIndex[k]] = 1;
  }
  LookSides();
}

SpeedUp kOneSideLooks{"one-side-looks",
                      "of two crowds tested one by one, only the smaller's members look into the other, for every "
                      "pair"};

// A crowd looks into every other (crowd 0, everyone's, into itself too),
// each member finding the pairs where it has the lower slot; of two crowds
// without a grid, the smaller (the knife's, the rope's) finds all the pairs
// with the larger (the coins in flight), which looks at it no more. The
// pairs are the same: keep and Intersects ask both sides alike.
void BroadPhase::LookSides() {
  oneSideLooks_ = kOneSideLooks.on() && crowdCount_ <= 64;
  if (!oneSideLooks_) return;
  halfLooks_.assign(crowdCount_, 0);
  fullLooks_.assign(crowdCount_, 0);
  for (size_t x = 0; x < crowdCount_; ++x)
    for (size_t y = 0; y < crowdCount_; ++y) {
      const uint64_t bit = uint64_t{1} << y;
      if (x == y) {
        if (x == 0) halfLooks_[x] |= bit;
        continue;
      }
      const Crowd &cx = crowds_[x], &cy = crowds_[y];
      if (cx.gridded || cy.gridded) {
        halfLooks_[x] |= bit;
        continue;
      }
      const bool xSmaller = cx.items.size() < cy.items.size() || (cx.items.size() == cy.items.size() && x < y);
      if (xSmaller) fullLooks_[x] |= bit;
    }
}

}  // namespace Platform
