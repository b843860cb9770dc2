#pragma once
// A uniform grid of world bounds over the two axes the items spread along
// most, hashed into buckets and filled by a counting sort. Building it is two
// passes over the items; a query visits each overlapping item once. Items far
// larger than a cell (floors, walls) are not filed: big() lists them for the
// caller to test directly. Buffers are kept between builds.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/bounds.h"

namespace Platform {

struct GridItem {
  Bounds bounds;
  int slot;
};

class UniformGrid {
 public:
  void Build(const std::vector<GridItem>& items);
  // Calls visit(item) for every filed item whose bounds overlap b. Returns
  // false, visiting nothing, when b is too large to look up by cells.
  template <class F>
  bool Query(const Bounds& b, F&& visit) const {
    return Query(b, visit, [](const GridItem&) { return true; });
  }
  // The same for the items wanted(item) accepts, asked first: a crowd of
  // items the caller does not want costs no overlap test.
  template <class F, class Want>
  bool Query(const Bounds& b, F&& visit, Want&& wanted) const;
  // Indices (into the items given to Build) of the items left out of the grid.
  const std::vector<int>& big() const { return big_; }
  bool IsBig(size_t index) const { return filed_[index] == 0; }

 private:
  struct CellRange {
    int lo[2];
    int hi[2];
  };
  void ChooseCells(const std::vector<GridItem>& items);
  bool Cells(const Bounds& b, CellRange& out) const;
  uint32_t Bucket(int u, int v) const;
  template <class F>
  void ForEachBucket(const CellRange& r, F&& f) const;
  static int FloorToInt(float x);

  std::vector<CellRange> ranges_;  // by item
  std::vector<uint8_t> filed_;     // by item
  std::vector<int> big_;
  std::vector<uint32_t> bucketStart_;
  std::vector<uint32_t> bucketFill_;
  std::vector<GridItem> entries_;
  uint32_t bucketMask_ = 0;
  float invCellSize_ = 1;
  int axis_[2] = {0, 2};
};

// floor() without the library call baseline x86-64 makes of it; callers keep
// |x| well inside int range.
inline int UniformGrid::FloorToInt(float x) {
  const int i = static_cast<int>(x);
  return i - (x < static_cast<float>(i));
}

template <class F, class Want>
bool UniformGrid::Query(const Bounds& b, F&& visit, Want&& wanted) const {
  if (entries_.empty()) return true;
  CellRange r;
  if (!Cells(b, r)) return false;
  for (int u = r.lo[0]; u <= r.hi[0]; ++u)
    for (int v = r.lo[1]; v <= r.hi[1]; ++v) {
      const uint32_t bucket = Bucket(u, v);
      for (uint32_t k = bucketStart_[bucket]; k < bucketStart_[bucket + 1]; ++k) {
        const GridItem& e = entries_[k];
        if (!b.Intersects(e.bounds) || !wanted(e)) continue;
        // A pair shares several cells: it counts in the one holding the low
        // corner of the overlap (this also skips hash neighbours).
        if (FloorToInt(std::max(b.min[axis_[0]], e.bounds.min[axis_[0]]) * invCellSize_) != u ||
            FloorToInt(std::max(b.min[axis_[1]], e.bounds.min[axis_[1]]) * invCellSize_) != v)
          continue;
        visit(e);
      }
    }
  return true;
}

}  // namespace Platform
