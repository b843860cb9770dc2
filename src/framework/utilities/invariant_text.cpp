/*
 * Formats floats through a stack buffer.
 */
#include "framework/utilities/invariant_text.h"

#include <charconv>

namespace TovmarGame::Utilities {

std::string InvariantFloat(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminator, so result.ptr marks where the text ends.
  return std::string(buffer, result.ptr);
}

}  // namespace TovmarGame::Utilities
