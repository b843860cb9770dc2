/*
 * Callers either name a curve with Ease and fetch a function pointer, or call a static function
 * directly. Curves and derivatives share one signature, so both fit the Function type and take the
 * same arguments. The class keeps no state, so calls need no set-up or order.
 */
#pragma once
// Easing curves from start to end as value runs 0..1, and their derivatives
// with respect to value. The curves are the engine's (platform/core/easing.h)
// scaled onto [start, end]; Spring and the in-out elastic form are this
// file's own: the engine has no spring, and its in-out elastic uses a longer
// period than this table's 0.3.
namespace TovmarGame::Utilities {

class EasingFunction {
 public:
  // The numbers are row indices into kTable in easing_function.cpp. Inserting, moving or
  // renumbering a member needs the same change there, or a name will select another curve.
  enum class Ease : int {
    EaseInQuad = 0, EaseOutQuad = 1, EaseInOutQuad = 2,
    EaseInCubic = 3, EaseOutCubic = 4, EaseInOutCubic = 5,
    EaseInQuart = 6, EaseOutQuart = 7, EaseInOutQuart = 8,
    EaseInQuint = 9, EaseOutQuint = 10, EaseInOutQuint = 11,
    EaseInSine = 12, EaseOutSine = 13, EaseInOutSine = 14,
    EaseInExpo = 15, EaseOutExpo = 16, EaseInOutExpo = 17,
    EaseInCirc = 18, EaseOutCirc = 19, EaseInOutCirc = 20,
    // Linear's row also serves values outside the enum, so its number must keep pointing at the
    // linear pair.
    Linear = 21, Spring = 22,
    EaseInBounce = 23, EaseOutBounce = 24, EaseInOutBounce = 25,
    EaseInBack = 26, EaseOutBack = 27, EaseInOutBack = 28,
    EaseInElastic = 29, EaseOutElastic = 30, EaseInOutElastic = 31,
  };

  using Function = float (*)(float start, float end, float value);

  // Unknown members give Linear (LinearD).
  static Function GetEasingFunction(Ease easingFunction);
  // The result is per unit of value, not per second; divide by the duration to get a speed.
  // EaseInQuad from 0 to 10 has slope 10 at value 0.5, which over two seconds is 5 units per
  // second.
  static Function GetEasingFunctionDerivative(Ease easingFunction);

  // Value is the progress, not elapsed time: divide time by duration before the call.
  static float Linear(float start, float end, float value);
  // Keep value at or below 1. The result can pass end on the way, so do not use it where going
  // outside the range is harmful.
  static float Spring(float start, float end, float value);
  static float EaseInQuad(float start, float end, float value);
  static float EaseOutQuad(float start, float end, float value);
  static float EaseInOutQuad(float start, float end, float value);
  static float EaseInCubic(float start, float end, float value);
  static float EaseOutCubic(float start, float end, float value);
  static float EaseInOutCubic(float start, float end, float value);
  static float EaseInQuart(float start, float end, float value);
  static float EaseOutQuart(float start, float end, float value);
  static float EaseInOutQuart(float start, float end, float value);
  static float EaseInQuint(float start, float end, float value);
  static float EaseOutQuint(float start, float end, float value);
  static float EaseInOutQuint(float start, float end, float value);
  static float EaseInSine(float start, float end, float value);
  static float EaseOutSine(float start, float end, float value);
  static float EaseInOutSine(float start, float end, float value);
  static float EaseInExpo(float start, float end, float value);
  static float EaseOutExpo(float start, float end, float value);
  static float EaseInOutExpo(float start, float end, float value);
  static float EaseInCirc(float start, float end, float value);
  static float EaseOutCirc(float start, float end, float value);
  static float EaseInOutCirc(float start, float end, float value);
  static float EaseInBounce(float start, float end, float value);
  static float EaseOutBounce(float start, float end, float value);
  static float EaseInOutBounce(float start, float end, float value);
  static float EaseInBack(float start, float end, float value);
  static float EaseOutBack(float start, float end, float value);
  static float EaseInOutBack(float start, float end, float value);
  static float EaseInElastic(float start, float end, float value);
  static float EaseOutElastic(float start, float end, float value);
  // Gives start at value 0 and the midpoint of the range at 0.5, swinging around the line of
  // travel in between.
  static float EaseInOutElastic(float start, float end, float value);

  // The derivatives are zero when start equals end, wherever the normalised slope is finite, and
  // change sign when the two are swapped.
  static float LinearD(float start, float end, float value);
  // Still slightly negative at value 1, about -0.2 times the range, so the motion does not come to
  // rest with zero speed.
  static float SpringD(float start, float end, float value);
  static float EaseInQuadD(float start, float end, float value);
  static float EaseOutQuadD(float start, float end, float value);
  static float EaseInOutQuadD(float start, float end, float value);
  static float EaseInCubicD(float start, float end, float value);
  static float EaseOutCubicD(float start, float end, float value);
  static float EaseInOutCubicD(float start, float end, float value);
  static float EaseInQuartD(float start, float end, float value);
  static float EaseOutQuartD(float start, float end, float value);
  static float EaseInOutQuartD(float start, float end, float value);
  static float EaseInQuintD(float start, float end, float value);
  static float EaseOutQuintD(float start, float end, float value);
  static float EaseInOutQuintD(float start, float end, float value);
  static float EaseInSineD(float start, float end, float value);
  static float EaseOutSineD(float start, float end, float value);
  static float EaseInOutSineD(float start, float end, float value);
  // Small but not zero at value 0; a caller waiting for a slope of exactly zero will not see it
  // here.
  static float EaseInExpoD(float start, float end, float value);
  static float EaseOutExpoD(float start, float end, float value);
  static float EaseInOutExpoD(float start, float end, float value);
  // Grows without bound towards value 1, so a speed taken from it needs a limit near the end.
  static float EaseInCircD(float start, float end, float value);
  // The steep end is at value 0 here, so the first step of an animation is the one affected.
  static float EaseOutCircD(float start, float end, float value);
  // The steep point is in the middle, at value 0.5, while both ends are flat.
  static float EaseInOutCircD(float start, float end, float value);
  static float EaseInBounceD(float start, float end, float value);
  // Jumps between arcs, so it should not be treated as a smooth speed.
  static float EaseOutBounceD(float start, float end, float value);
  static float EaseInOutBounceD(float start, float end, float value);
  // Negative at first when end is above start, so its sign does not tell the overall direction of
  // travel.
  static float EaseInBackD(float start, float end, float value);
  static float EaseOutBackD(float start, float end, float value);
  static float EaseInOutBackD(float start, float end, float value);
  static float EaseInElasticD(float start, float end, float value);
  static float EaseOutElasticD(float start, float end, float value);
  // Changes sign several times as the curve swings, with its steep middle at about 6.93 times the
  // range.
  static float EaseInOutElasticD(float start, float end, float value);
};

}  // namespace TovmarGame::Utilities
