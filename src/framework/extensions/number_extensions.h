#pragma once
// Linear mapping of a number from one range onto another.
namespace TovmarGame::Utilities::Extensions {

class NumberExtensions {
 public:
  // An empty or reversed source range leaves the number unchanged.
  static float Map(float number, float xMin, float xMax, float yMin, float yMax);

  // Map, then (when asked) clamp below yMin to yMin and above yMax to yMax.
  static float Remap(float number, float xMin, float xMax, float yMin, float yMax, bool shouldClamp);
  // Computed in single precision.
  static double Remap(double number, double xMin, double xMax, double yMin, double yMax, bool shouldClamp);
  // Computed in single precision, truncated toward zero, clamped as ints.
  static int Remap(int number, int xMin, int xMax, int yMin, int yMax, bool shouldClamp);
};

}  // namespace TovmarGame::Utilities::Extensions
