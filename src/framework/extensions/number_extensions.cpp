/*
 * Maps numbers linearly from one range onto another in single precision. The float and int forms
 * of Remap both go through Map and clamp afterwards, while the double form narrows its arguments
 * and hands them to the float one.
 */
#include "framework/extensions/number_extensions.h"

#include <limits>

namespace TovmarGame::Utilities::Extensions {

namespace {
template <class N>
N ClampTo(N value, N low, N high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}
}  // namespace

float NumberExtensions::Map(float number, float xMin, float xMax, float yMin, float yMax) {
  // True for a zero or negative width, so the division below never sees a zero divisor. Otherwise
  // 15 from 10..20 onto 0..100 gives 5 * 100 / 10 + 0 = 50, and 25 gives 150, since nothing is
  // clamped here.
  if (xMax - xMin < std::numeric_limits<float>::denorm_min()) return number;
  return (number - xMin) * (yMax - yMin) / (xMax - xMin) + yMin;
}

float NumberExtensions::Remap(float number, float xMin, float xMax, float yMin, float yMax, bool shouldClamp) {
  const float mapped = Map(number, xMin, xMax, yMin, yMax);
  return shouldClamp ? ClampTo(mapped, yMin, yMax) : mapped;
}

double NumberExtensions::Remap(double number, double xMin, double xMax, double yMin, double yMax, bool shouldClamp) {
  return Remap(static_cast<float>(number), static_cast<float>(xMin), static_cast<float>(xMax),
               static_cast<float>(yMin), static_cast<float>(yMax), shouldClamp);
}

int NumberExtensions::Remap(int number, int xMin, int xMax, int yMin, int yMax, bool shouldClamp) {
  const float mapped = Map(static_cast<float>(number), static_cast<float>(xMin), static_cast<float>(xMax),
                           static_cast<float>(yMin), static_cast<float>(yMax));
  // Saturate first: a float past the int range has no int to truncate to.
  constexpr float kLimit = 2147483520.0f;  // largest float below 2^31
  // The limits themselves saturate too, and NaN, the one value unequal to itself, becomes 0.
  const int truncated = mapped >= kLimit    ? std::numeric_limits<int>::max()
                        : mapped <= -kLimit ? std::numeric_limits<int>::min()
                        : mapped != mapped  ? 0
                                            : static_cast<int>(mapped);
  return shouldClamp ? ClampTo(truncated, yMin, yMax) : truncated;
}

}  // namespace TovmarGame::Utilities::Extensions
