#include "platform/core/kept_blocks.h"

#include <new>
#include <sanitizer/asan_interface.h>
#include <vector>

#include "platform/core/speed_up.h"

namespace Platform {

namespace {
SpeedUp kKeptBlocks{"kept-blocks", "game objects, components, life tokens and routine frames reuse freed blocks of their size"};

// Sizes in steps of kStep up to kLargest; larger blocks go to the heap as
// they are. A shelf holds at most kMostOnAShelf blocks.
constexpr std::size_t kStep = alignof(std::max_align_t);
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kShelfCount = kLargest / kStep + 1;
constexpr std::size_t kMostOnAShelf = 4096;

struct BlockShelves {
  std::vector<void*> shelf[kShelfCount];
};
// Never destroyed: objects may be freed by statics' destructors at exit.
// What it holds stays reachable, so it is no leak.
BlockShelves& TheShelves() {
  static BlockShelves* shelves = new BlockShelves;
  return *shelves;
}
std::size_t ShelfOf(std::size_t size) { return (size + kStep - 1) / kStep; }
}  // namespace

void* KeptBlocks::Take(std::size_t size) {
  const std::size_t s = ShelfOf(size);
  if (!kKeptBlocks.on() || s >= kShelfCount) return ::operator new(size);
  std::vector<void*>& shelf = TheShelves().shelf[s];
  if (shelf.empty()) return ::operator new(s * kStep);
  void* block = shelf.back();
  shelf.pop_back();
  ASAN_UNPOISON_MEMORY_REGION(block, s * kStep);
  return block;
}

void KeptBlocks::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t s = ShelfOf(size);
  if (!kKeptBlocks.on() || s >= kShelfCount) {
    ::operator delete(block);
    return;
  }
  std::vector<void*>& shelf = TheShelves().shelf[s];
  if (shelf.size() >= kMostOnAShelf) {
    ::operator delete(block);
    return;
  }
  if (shelf.capacity() == shelf.size()) {
    // Growing may throw; a block that finds no room goes back to the heap.
    try {
      shelf.reserve(shelf.empty() ? 64 : shelf.size() * 2);
    } catch (...) {
      ::operator delete(block);
      return;
    }
  }
  ASAN_POISON_MEMORY_REGION(block, s * kStep);
  shelf.push_back(block);
}

}  // namespace Platform
