#include "platform/physics/uniform_grid.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
// An item spanning more cells than this along an axis is left out.
constexpr int kMaxSpan = 4;
// Cell coordinates stay well inside int range; anything beyond is big.
constexpr float kMaxCoordinate = 1e8f;

uint32_t NextPowerOfTwo(uint32_t v) {
  uint32_t p = 16;
  while (p < v) p <<= 1;
  return p;
}
}  // namespace

// Cells twice the size of a typical item keep most items in one or two cells
// and the buckets short; a flat layout needs no cells in depth.
void UniformGrid::ChooseCells(const std::vector<GridItem>& items) {
  double sum = 0;
  int n = 0;
  Vector3 lo(kMaxCoordinate), hi(-kMaxCoordinate);
  for (const GridItem& it : items) {
    const Vector3 size = it.bounds.size();
    const float largest = std::max({size.x, size.y, size.z});
    if (!std::isfinite(largest) || largest >= kMaxCoordinate) continue;
    sum += largest;
    ++n;
    lo = glm::min(lo, it.bounds.center());
    hi = glm::max(hi, it.bounds.center());
  }
  const float cell = n ? std::max(2.0f * static_cast<float>(sum / n), 1e-3f) : 1.0f;
  invCellSize_ = 1.0f / cell;
  const Vector3 spread = n ? hi - lo : Vector3(1, 0, 1);
  int narrow = 0;
  for (int i = 1; i < 3; ++i)
    if (spread[i] < spread[narrow]) narrow = i;
  axis_[0] = narrow == 0 ? 1 : 0;
  axis_[1] = narrow == 2 ? 1 : 2;
}

bool UniformGrid::Cells(const Bounds& b, CellRange& out) const {
  for (int i = 0; i < 2; ++i) {
    const float lo = b.min[axis_[i]] * invCellSize_;
    const float hi = b.max[axis_[i]] * invCellSize_;
    if (!(lo > -kMaxCoordinate && hi < kMaxCoordinate)) return false;  // also catches NaN
    out.lo[i] = FloorToInt(lo);
    out.hi[i] = FloorToInt(hi);
    if (out.hi[i] - out.lo[i] >= kMaxSpan) return false;
  }
  return true;
}

uint32_t UniformGrid::Bucket(int u, int v) const {
  const uint32_t h = static_cast<uint32_t>(u) * 73856093u ^ static_cast<uint32_t>(v) * 83492791u;
  return (h ^ (h >> 15)) & bucketMask_;
}

// The distinct buckets of a range: two cells of one item may hash alike, and
// the item must sit in that bucket once or a query would see it twice.
template <class F>
void UniformGrid::ForEachBucket(const CellRange& r, F&& f) const {
  uint32_t seen[(kMaxSpan) * (kMaxSpan)];
  int count = 0;
  for (int u = r.lo[0]; u <= r.hi[0]; ++u)
    for (int v = r.lo[1]; v <= r.hi[1]; ++v) {
      const uint32_t b = Bucket(u, v);
      if (std::find(seen, seen + count, b) != seen + count) continue;
      seen[count++] = b;
      f(b);
    }
}

void UniformGrid::Build(const std::vector<GridItem>& items) {
  ChooseCells(items);
  ranges_.resize(items.size());
  filed_.resize(items.size());
  big_.clear();
  uint32_t cellCount = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    CellRange& r = ranges_[i];
    filed_[i] = Cells(items[i].bounds, r);
    if (!filed_[i]) {
      big_.push_back(static_cast<int>(i));
      continue;
    }
    cellCount += static_cast<uint32_t>((r.hi[0] - r.lo[0] + 1) * (r.hi[1] - r.lo[1] + 1));
  }
  const uint32_t buckets = NextPowerOfTwo(cellCount * 2);  // few hash neighbours share a bucket
  bucketMask_ = buckets - 1;
  cellCount = 0;  // now the entries: an item files once per bucket
  for (size_t i = 0; i < items.size(); ++i)
    if (filed_[i]) ForEachBucket(ranges_[i], [&](uint32_t) { ++cellCount; });
  bucketStart_.assign(buckets + 1, 0);
  for (size_t i = 0; i < items.size(); ++i)
    if (filed_[i]) ForEachBucket(ranges_[i], [&](uint32_t b) { ++bucketStart_[b]; });
  // Counts to starts, the running sum kept in a register.
  uint32_t run = 0;
  for (uint32_t b = 0; b <= buckets; ++b) {
    const uint32_t count = bucketStart_[b];
    bucketStart_[b] = run;
    run += count;
  }
  bucketFill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  entries_.resize(cellCount);
  for (size_t i = 0; i < items.size(); ++i) {
    if (!filed_[i]) continue;
    ForEachBucket(ranges_[i], [&](uint32_t b) {
      // Field by field: a braced temporary here costs a stalled copy.
      GridItem& e = entries_[bucketFill_[b]++];
      e.bounds = items[i].bounds;
      e.slot = items[i].slot;
    });
  }
}

}  // namespace Platform
