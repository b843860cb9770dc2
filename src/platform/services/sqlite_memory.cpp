#include "platform/services/sqlite_memory.h"

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Platform {

namespace {

// Blocks of 32 bytes to 64 KB in powers of two; larger ones (a page cache's
// first bulk) are rare and go to the heap and back. A 16-byte header in
// front says which, and keeps SQLite's 8-byte alignment.
constexpr int kSmallestShift = 5;
constexpr int kClassCount = 12;
constexpr size_t kLargestKept = size_t{1} << (kSmallestShift + kClassCount - 1);
constexpr size_t kHeader = 16;
constexpr uint32_t kNotKept = 0xffffffffu;

struct Header {
  uint32_t sizeClass;
  uint32_t unused;
  size_t bytes;  // what the block holds
};
static_assert(sizeof(Header) <= kHeader);

struct FreeBlock {
  FreeBlock* next;
};

// Everything here is trivially destructible: SQLite may free into it while
// the process exits.
struct Kept {
  std::atomic_flag busy = ATOMIC_FLAG_INIT;
  FreeBlock* free[kClassCount] = {};
  std::atomic<size_t> heapAllocations{0};
};

Kept& kept() {
  static Kept k;
  return k;
}

// SQLite calls in from the game's thread and the checkpointer's; its own
// memory mutex usually serialises them already, so the lock is uncontended.
class Lock {
 public:
  Lock() {
    while (kept().busy.test_and_set(std::memory_order_acquire)) {
    }
  }
  ~Lock() { kept().busy.clear(std::memory_order_release); }
};

int ClassOf(size_t bytes) {
  int c = 0;
  while ((size_t{1} << (kSmallestShift + c)) < bytes) ++c;
  return c;
}

size_t ClassBytes(int c) { return size_t{1} << (kSmallestShift + c); }

Header* HeaderOf(void* p) { return reinterpret_cast<Header*>(static_cast<char*>(p) - kHeader); }

void* FromHeap(size_t bytes, uint32_t sizeClass) {
  void* raw = std::malloc(kHeader + bytes);
  if (!raw) return nullptr;
  kept().heapAllocations.fetch_add(1, std::memory_order_relaxed);
  auto* h = static_cast<Header*>(raw);
  h->sizeClass = sizeClass;
  h->bytes = bytes;
  return static_cast<char*>(raw) + kHeader;
}

void* Take(int bytes) {
  if (bytes <= 0) return nullptr;
  const size_t n = static_cast<size_t>(bytes);
  if (n > kLargestKept) return FromHeap(n, kNotKept);
  const int c = ClassOf(n);
  {
    Lock lock;
    if (FreeBlock* b = kept().free[c]) {
      kept().free[c] = b->next;
      return b;
    }
  }
  return FromHeap(ClassBytes(c), static_cast<uint32_t>(c));
}

void Give(void* p) {
  if (!p) return;
  Header* h = HeaderOf(p);
  if (h->sizeClass == kNotKept) {
    std::free(h);
    return;
  }
  Lock lock;
  auto* b = static_cast<FreeBlock*>(p);
  b->next = kept().free[h->sizeClass];
  kept().free[h->sizeClass] = b;
}

int SizeOf(void* p) { return p ? static_cast<int>(HeaderOf(p)->bytes) : 0; }

void* Resize(void* p, int bytes) {
  if (!p) return Take(bytes);
  const int had = SizeOf(p);
  if (bytes <= had) return p;
  void* grown = Take(bytes);
  if (!grown) return nullptr;  // SQLite keeps the old block, as with realloc
  std::memcpy(grown, p, static_cast<size_t>(had));
  Give(p);
  return grown;
}

int RoundUp(int bytes) {
  const size_t n = static_cast<size_t>(bytes > 0 ? bytes : 1);
  if (n > kLargestKept) return static_cast<int>((n + 7) & ~size_t{7});
  return static_cast<int>(ClassBytes(ClassOf(n)));
}

int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

}  // namespace

bool KeepSqliteMemory() {
  static const bool installed = [] {
    static const sqlite3_mem_methods methods = {Take, Give, Resize, SizeOf, RoundUp, Init, Shutdown, nullptr};
    // Refused once SQLite has started: it then keeps the system allocator.
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
  }();
  return installed;
}

size_t SqliteHeapAllocations() { return kept().heapAllocations.load(std::memory_order_relaxed); }

}  // namespace Platform
