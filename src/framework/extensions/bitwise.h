#pragma once
// Single bits of a 32-bit int. An index outside 0..31 leaves the data as it
// is and reads as false.
#include <cstdint>

namespace TovmarGame::Utilities::Extensions {

class Bitwise {
 public:
  static int32_t SetBitValue(int index, int32_t data) {
    return InRange(index) ? static_cast<int32_t>(static_cast<uint32_t>(data) | Bit(index)) : data;
  }
  static int32_t ResetBitValue(int index, int32_t data) {
    return InRange(index) ? static_cast<int32_t>(static_cast<uint32_t>(data) & ~Bit(index)) : data;
  }
  static bool GetBitValue(int index, int32_t data) {
    return InRange(index) && (static_cast<uint32_t>(data) & Bit(index)) != 0;
  }

 private:
  static bool InRange(int index) { return index >= 0 && index <= 31; }
  static uint32_t Bit(int index) { return uint32_t{1} << index; }
};

}  // namespace TovmarGame::Utilities::Extensions
