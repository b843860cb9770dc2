#pragma once
// Shelves of freed blocks by size, for what the engine makes and drops every
// frame (game objects, components, their life tokens, routine frames): once
// a shelf is stocked, a new one asks the heap for nothing. Main thread only,
// like the engine. Blocks on a shelf are poisoned for AddressSanitizer, so a
// use after free is still caught.
#include <cstddef>

namespace Platform {

class KeptBlocks {
 public:
  // A block of at least `size` bytes, aligned for any object.
  static void* Take(std::size_t size);
  // A block from Take of the same size.
  static void Give(void* block, std::size_t size) noexcept;
};

// For std::allocate_shared: control blocks and what they hold come from the
// shelves too.
template <class T>
struct KeptAllocator {
  using value_type = T;
  KeptAllocator() = default;
  template <class U>
  KeptAllocator(const KeptAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(KeptBlocks::Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { KeptBlocks::Give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const KeptAllocator<U>&) const {
    return true;
  }
};

}  // namespace Platform
