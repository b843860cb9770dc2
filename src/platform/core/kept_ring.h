#pragma once
// The last N records of something that happens every frame (sounds played,
// haptics), kept without allocating once N have been written: the newest
// record overwrites the oldest slot in place, so a slot's own storage (a
// clip name's buffer) is reused rather than freed and made again.
//
// Owns: its slots. Listens to: nothing. Raises: nothing.
#include <cstddef>
#include <vector>

namespace Platform {

template <typename T, size_t N>
class KeptRing {
  static_assert(N > 0, "a ring keeps at least one record");

 public:
  // The slot for the newest record, holding whatever the oldest held once
  // the ring is full: the caller writes every field.
  T& Next() {
    if (slots_.size() < N) {
      if (slots_.capacity() == 0) slots_.reserve(N);
      return slots_.emplace_back();
    }
    T& slot = slots_[oldest_];
    oldest_ = (oldest_ + 1) % N;
    return slot;
  }

  size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }
  // 0 is the oldest kept, size() - 1 the newest.
  const T& operator[](size_t i) const { return slots_[(oldest_ + i) % slots_.size()]; }
  const T& back() const { return (*this)[slots_.size() - 1]; }

  // Oldest first, for a range-for over what is kept.
  class const_iterator {
   public:
    const_iterator(const KeptRing* ring, size_t i) : ring_(ring), i_(i) {}
    const T& operator*() const { return (*ring_)[i_]; }
    const T* operator->() const { return &(*ring_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return i_ == other.i_; }

   private:
    const KeptRing* ring_;
    size_t i_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, slots_.size()}; }

  void clear() {
    slots_.clear();
    oldest_ = 0;
  }

 private:
  std::vector<T> slots_;
  size_t oldest_ = 0;
};

}  // namespace Platform
