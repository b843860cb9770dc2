#pragma once
// Counts the heap allocations of a benchmark binary, so a figure can show
// that a steady frame makes none. It replaces every global allocation and
// deallocation function (plain, array, sized, aligned, nothrow) with one
// malloc/free pair, so whatever form the library or the compiler picks for a
// delete matches the new that made the block.
//
// The replacements are ordinary (not inline) definitions: include this header
// from exactly one .cpp of a binary (each bench/*_bench.cpp is its own).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace Bench {

inline std::atomic<long> gAllocations{0};

// Allocations made by the process so far.
inline long Allocations() { return gAllocations.load(std::memory_order_relaxed); }

// Allocations made since `before` (an earlier Allocations()), per iteration
// of the benchmark's timed loop.
inline double AllocationsPerIteration(const benchmark::State& state, long before) {
  const auto iterations = state.iterations() > 0 ? state.iterations() : 1;
  return static_cast<double>(Allocations() - before) / static_cast<double>(iterations);
}

namespace Detail {

inline void* Allocate(std::size_t size) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}

inline void* AllocateAligned(std::size_t size, std::align_val_t align) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(align);
  // aligned_alloc wants a whole number of alignments, and at least one.
  const std::size_t rounded = size ? (size + a - 1) / a * a : a;
  return std::aligned_alloc(a, rounded);
}

inline void* OrThrow(void* p) {
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace Detail
}  // namespace Bench

// Out of line on purpose: once GCC inlines a replacement it sees malloc on one
// side and operator delete on the other and warns of a mismatch that is none.
[[gnu::noinline]] void* operator new(std::size_t size) { return Bench::Detail::OrThrow(Bench::Detail::Allocate(size)); }
[[gnu::noinline]] void* operator new[](std::size_t size) { return Bench::Detail::OrThrow(Bench::Detail::Allocate(size)); }
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t a) {
  return Bench::Detail::OrThrow(Bench::Detail::AllocateAligned(size, a));
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t a) {
  return Bench::Detail::OrThrow(Bench::Detail::AllocateAligned(size, a));
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Bench::Detail::Allocate(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Bench::Detail::Allocate(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Bench::Detail::AllocateAligned(size, a);
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Bench::Detail::AllocateAligned(size, a);
}

[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
