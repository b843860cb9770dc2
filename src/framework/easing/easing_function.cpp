/*
 * A curve function turns value into a normalised progress and Scaled stretches that onto start and
 * end. Each function ending in D multiplies the normalised slope by (e - s), so a curve and its
 * derivative must be changed together. kTable pairs the two in Ease order, and both getters reach
 * it through Lookup. The derivatives do not clamp their input; their formulas are meant for t from
 * 0 to 1.
 */
#include "framework/easing/easing_function.h"

#include <cmath>

#include "platform/core/easing.h"

namespace TovmarGame::Utilities {

namespace {
constexpr float kPi = 3.14159265358979f;
// The natural log of 2, the factor that appears whenever a power of 2 is differentiated in the
// expo and elastic slopes.
constexpr float kLn2 = 0.693147180559945f;
constexpr float kBack = 1.70158f;
// The in-out back slope uses this larger value, about 2.595, in both of its halves.
constexpr float kBackInOut = 1.70158f * 1.525f;
constexpr float kElasticPeriod = 0.3f;
// A quarter period puts the sine at -1 when u is 0, which is what makes the two elastic halves
// meet in the middle.
constexpr float kElasticShift = kElasticPeriod / 4;  // 0.075
// This is 2.75 squared, so the first arc, kBounce * t * t, reaches 1 exactly at the first
// boundary, t = 1 / 2.75.
constexpr float kBounce = 7.5625f;

// The curve value is not clamped, so overshoot carries through: 10 to 20 at 1.05 gives 20.5. An
// end below start simply runs downwards.
float Scaled(float start, float end, float curve) { return start + (end - start) * curve; }

// Normalised in-out elastic with the 0.3 period.
float InOutElastic(float t) {
  // The exact ends are returned directly because the decaying wave has not quite died out there:
  // the formula would give about -0.00024 at 0 and 1.00024 at 1.
  if (t == 0) return 0;
  if (t == 1) return 1;
  const float u = t * 2 - 1;
  const float w = (u - kElasticShift) * (2 * kPi) / kElasticPeriod;
  // The halves join at u = 0, where the sine is -1: this branch approaches 0.5, and the one below
  // gives -0.5 + 1 = 0.5.
  if (u < 0) return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin(w);
  return std::pow(2.0f, -10.0f * u) * std::sin(w) * 0.5f + 1.0f;
}

// A sine of rising frequency fades out through the (1 - t) power and is added to t, then the sum
// is boosted by a factor falling from 2.2 to 1. At 0.5 this gives about 1.05, already past the
// end, and at 1 it gives 1. Above 1 the fractional power of a negative base yields NaN.
float SpringCurve(float t) {
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) * (1.0f + 1.2f * (1.0f - t));
}

// Derivatives of the normalised curves.
float OutBounceSlope(float t) {
  // Each arc is a parabola whose slope is twice kBounce times the distance from its centre. The
  // slope jumps at a boundary: just before 1 / 2.75 it is close to 5.5, and at it -2.75, as the
  // motion turns back.
  if (t < 1 / 2.75f) return 2 * kBounce * t;
  if (t < 2 / 2.75f) return 2 * kBounce * (t - 1.5f / 2.75f);
  if (t < 2.5f / 2.75f) return 2 * kBounce * (t - 2.25f / 2.75f);
  return 2 * kBounce * (t - 2.625f / 2.75f);
}
// For a curve of the form 1 - out(1 - t), the minus sign outside and the one from the chain rule
// cancel.
float InBounceSlope(float t) { return OutBounceSlope(1 - t); }

// d/du of -2^(10u) sin(w(u)) and of 2^(-10u) sin(w(u)), w = (u - s) 2pi / p.
float ElasticInSlope(float u) {
  // The first term of the result differentiates the power and the second the sine. At u = 0 the
  // sine is -1 and the cosine about 0, leaving 10 * ln 2, about 6.93.
  const float w = (u - kElasticShift) * (2 * kPi) / kElasticPeriod;
  const float e = std::pow(2.0f, 10.0f * u);
  return -(10 * kLn2 * e * std::sin(w) + e * std::cos(w) * (2 * kPi) / kElasticPeriod);
}
float ElasticOutSlope(float u) {
  const float w = (u - kElasticShift) * (2 * kPi) / kElasticPeriod;
  const float e = std::pow(2.0f, -10.0f * u);
  // Only the power's term changes sign against ElasticInSlope's exponent; at u = 0 this also gives
  // about 6.93, so the in-out slope has no jump in the middle.
  return -10 * kLn2 * e * std::sin(w) + e * std::cos(w) * (2 * kPi) / kElasticPeriod;
}
}  // namespace

float EasingFunction::Linear(float s, float e, float v) { return Scaled(s, e, Platform::EaseLinear(v)); }
float EasingFunction::Spring(float s, float e, float v) { return Scaled(s, e, SpringCurve(v)); }
float EasingFunction::EaseInQuad(float s, float e, float v) { return Scaled(s, e, Platform::EaseInQuad(v)); }
float EasingFunction::EaseOutQuad(float s, float e, float v) { return Scaled(s, e, Platform::EaseOutQuad(v)); }
float EasingFunction::EaseInOutQuad(float s, float e, float v) { return Scaled(s, e, Platform::EaseInOutQuad(v)); }
float EasingFunction::EaseInCubic(float s, float e, float v) { return Scaled(s, e, Platform::EaseInCubic(v)); }
float EasingFunction::EaseOutCubic(float s, float e, float v) { return Scaled(s, e, Platform::EaseOutCubic(v)); }
float EasingFunction::EaseInOutCubic(float s, float e, float v) { return Scaled(s, e, Platform::EaseInOutCubic(v)); }
float EasingFunction::EaseInQuart(float s, float e, float v) { return Scaled(s, e, Platform::EaseInQuart(v)); }
float EasingFunction::EaseOutQuart(float s, float e, float v) { return Scaled(s, e, Platform::EaseOutQuart(v)); }
float EasingFunction::EaseInOutQuart(float s, float e, float v) { return Scaled(s, e, Platform::EaseInOutQuart(v)); }
float EasingFunction::EaseInQuint(float s, float e, float v) { return Scaled(s, e, Platform::EaseInQuint(v)); }
float EasingFunction::EaseOutQuint(float s, float e, float v) { return Scaled(s, e, Platform::EaseOutQuint(v)); }
float EasingFunction::EaseInOutQuint(float s, float e, float v) { return Scaled(s, e, Platform::EaseInOutQuint(v)); }
float EasingFunction::EaseInSine(float s, float e, float v) { return Scaled(s, e, Platform::EaseInSine(v)); }
float EasingFunction::EaseOutSine(float s, float e, float v) { return Scaled(s, e, Platform::EaseOutSine(v)); }
float EasingFunction::EaseInOutSine(float s, float e, float v) { return Scaled(s, e, Platform::EaseInOutSine(v)); }
float EasingFunction::EaseInExpo(float s, float e, float v) { return Scaled(s, e, Platform::EaseInExpo(v)); }
float EasingFunction::EaseOutExpo(float s, float e, float v) { return Scaled(s, e, Platform::EaseOutExpo(v)); }
float EasingFunction::EaseInOutExpo(float s, float e, float v) { return Scaled(s, e, Platform::EaseInOutExpo(v)); }
float EasingFunction::EaseInCirc(float s, float e, float v) { return Scaled(s, e, Platform::EaseInCirc(v)); }
float EasingFunction::EaseOutCirc(float s, float e, float v) { return Scaled(s, e, Platform::EaseOutCirc(v)); }
float EasingFunction::EaseInOutCirc(float s, float e, float v) { return Scaled(s, e, Platform::EaseInOutCirc(v)); }
float EasingFunction::EaseInBounce(float s, float e, float v) { return Scaled(s, e, Platform::EaseInBounce(v)); }
float EasingFunction::EaseOutBounce(float s, float e, float v) { return Scaled(s, e, Platform::EaseOutBounce(v)); }
float EasingFunction::EaseInOutBounce(float s, float e, float v) {
  return Scaled(s, e, Platform::EaseInOutBounce(v));
}
float EasingFunction::EaseInBack(float s, float e, float v) { return Scaled(s, e, Platform::EaseInBack(v)); }
float EasingFunction::EaseOutBack(float s, float e, float v) { return Scaled(s, e, Platform::EaseOutBack(v)); }
float EasingFunction::EaseInOutBack(float s, float e, float v) { return Scaled(s, e, Platform::EaseInOutBack(v)); }
float EasingFunction::EaseInElastic(float s, float e, float v) { return Scaled(s, e, Platform::EaseInElastic(v)); }
float EasingFunction::EaseOutElastic(float s, float e, float v) { return Scaled(s, e, Platform::EaseOutElastic(v)); }
// Uses the local curve so that its period matches the one in EaseInOutElasticD; the engine's
// longer period would not fit that slope.
float EasingFunction::EaseInOutElastic(float s, float e, float v) { return Scaled(s, e, InOutElastic(v)); }

// The slope is the same everywhere, but the unused third parameter is needed to fit the Function
// type.
float EasingFunction::LinearD(float s, float e, float) { return e - s; }
float EasingFunction::SpringD(float s, float e, float t) {
  // SpringCurve written as g * h, with a as the sine's angle multiplied out. The result is the
  // product rule, where -1.2 is the slope of h. At t = 0 it gives about 3.58, and at t = 1 it
  // gives 1 - 1.2 = -0.2.
  const float a = kPi * (0.2f * t + 2.5f * t * t * t * t);
  const float da = kPi * (0.2f + 10.0f * t * t * t);
  const float g = std::sin(a) * std::pow(1 - t, 2.2f) + t;
  const float dg = std::cos(a) * da * std::pow(1 - t, 2.2f) - 2.2f * std::sin(a) * std::pow(1 - t, 1.2f) + 1;
  const float h = 1 + 1.2f * (1 - t);
  return (e - s) * (dg * h - 1.2f * g);
}
float EasingFunction::EaseInQuadD(float s, float e, float t) { return (e - s) * 2 * t; }
float EasingFunction::EaseOutQuadD(float s, float e, float t) { return (e - s) * 2 * (1 - t); }
// The two branches of the in-out power curves agree at t = 0.5, where the slope factor equals the
// degree: 2 here, then 3 for cubic, 4 for quart and 5 for quint.
float EasingFunction::EaseInOutQuadD(float s, float e, float t) { return (e - s) * (t < 0.5f ? 4 * t : 4 * (1 - t)); }
float EasingFunction::EaseInCubicD(float s, float e, float t) { return (e - s) * 3 * t * t; }
float EasingFunction::EaseOutCubicD(float s, float e, float t) { return (e - s) * 3 * (t - 1) * (t - 1); }
float EasingFunction::EaseInOutCubicD(float s, float e, float t) {
  return (e - s) * (t < 0.5f ? 12 * t * t : 12 * (t - 1) * (t - 1));
}
float EasingFunction::EaseInQuartD(float s, float e, float t) { return (e - s) * 4 * t * t * t; }
// The cube of t - 1 is negative before t = 1, so the factor -4 makes the slope positive: at t = 0
// it is 4. Quint needs no such sign because its power is even.
float EasingFunction::EaseOutQuartD(float s, float e, float t) { return (e - s) * -4 * std::pow(t - 1, 3.0f); }
float EasingFunction::EaseInOutQuartD(float s, float e, float t) {
  return (e - s) * (t < 0.5f ? 32 * t * t * t : -32 * std::pow(t - 1, 3.0f));
}
float EasingFunction::EaseInQuintD(float s, float e, float t) { return (e - s) * 5 * std::pow(t, 4.0f); }
float EasingFunction::EaseOutQuintD(float s, float e, float t) { return (e - s) * 5 * std::pow(t - 1, 4.0f); }
float EasingFunction::EaseInOutQuintD(float s, float e, float t) {
  return (e - s) * (t < 0.5f ? 80 * std::pow(t, 4.0f) : 80 * std::pow(t - 1, 4.0f));
}
float EasingFunction::EaseInSineD(float s, float e, float t) { return (e - s) * kPi / 2 * std::sin(t * kPi / 2); }
float EasingFunction::EaseOutSineD(float s, float e, float t) { return (e - s) * kPi / 2 * std::cos(t * kPi / 2); }
// Peaks at t = 0.5 with a factor of pi / 2, about 1.57, and falls to about 0 at both ends.
float EasingFunction::EaseInOutSineD(float s, float e, float t) { return (e - s) * kPi / 2 * std::sin(kPi * t); }
float EasingFunction::EaseInExpoD(float s, float e, float t) {
  // The slope starts at 10 * ln 2 / 1024, about 0.007, rather than at 0, because the power never
  // reaches zero.
  return (e - s) * 10 * kLn2 * std::pow(2.0f, 10 * (t - 1));
}
float EasingFunction::EaseOutExpoD(float s, float e, float t) { return (e - s) * 10 * kLn2 * std::pow(2.0f, -10 * t); }
float EasingFunction::EaseInOutExpoD(float s, float e, float t) {
  // Both exponents are 0 at t = 0.5, where the slope peaks at about 6.93.
  return (e - s) * 10 * kLn2 * (t < 0.5f ? std::pow(2.0f, 20 * t - 10) : std::pow(2.0f, 10 - 20 * t));
}
// The quarter circle ends vertically: the root becomes 0 at t = 1, and beyond it the root of a
// negative number is NaN.
float EasingFunction::EaseInCircD(float s, float e, float t) { return (e - s) * t / std::sqrt(1 - t * t); }
float EasingFunction::EaseOutCircD(float s, float e, float t) {
  return (e - s) * -(t - 1) / std::sqrt(1 - (t - 1) * (t - 1));
}
float EasingFunction::EaseInOutCircD(float s, float e, float t) {
  // Doubling t fits a whole quarter circle into this half, and the halved height cancels the chain
  // rule's 2. At t = 0.25 the factor is 0.5 / sqrt(0.75), about 0.58.
  if (t < 0.5f) return (e - s) * 2 * t / std::sqrt(1 - 4 * t * t);
  const float u = 2 * t - 2;
  return (e - s) * -u / std::sqrt(1 - u * u);
}
float EasingFunction::EaseInBounceD(float s, float e, float t) { return (e - s) * InBounceSlope(t); }
float EasingFunction::EaseOutBounceD(float s, float e, float t) { return (e - s) * OutBounceSlope(t); }
float EasingFunction::EaseInOutBounceD(float s, float e, float t) {
  // Each half runs at double speed and half height, so the factors cancel and the full slopes are
  // used unscaled.
  return (e - s) * (t < 0.5f ? InBounceSlope(2 * t) : OutBounceSlope(2 * t - 1));
}
float EasingFunction::EaseInBackD(float s, float e, float t) {
  // The factor is negative until t is about 0.42, where the curve stops backing away and turns
  // towards e.
  return (e - s) * (3 * (kBack + 1) * t * t - 2 * kBack * t);
}
float EasingFunction::EaseOutBackD(float s, float e, float t) {
  const float u = t - 1;
  // Mirrors EaseInBackD: the factor turns negative after t is about 0.58, as the curve comes back
  // from its overshoot.
  return (e - s) * (3 * (kBack + 1) * u * u + 2 * kBack * u);
}
float EasingFunction::EaseInOutBackD(float s, float e, float t) {
  if (t < 0.5f) {
    const float u = 2 * t;
    // At t = 0.5 this half would give 3 * 3.595 - 2 * 2.595, about 5.59, the same as the branch
    // below gives at u = -1.
    return (e - s) * (3 * (kBackInOut + 1) * u * u - 2 * kBackInOut * u);
  }
  const float u = 2 * t - 2;
  return (e - s) * (3 * (kBackInOut + 1) * u * u + 2 * kBackInOut * u);
}
// Shifted by 1 so that u runs from -1 to 0 and the wave grows towards the end.
float EasingFunction::EaseInElasticD(float s, float e, float t) { return (e - s) * ElasticInSlope(t - 1); }
float EasingFunction::EaseOutElasticD(float s, float e, float t) { return (e - s) * ElasticOutSlope(t); }
float EasingFunction::EaseInOutElasticD(float s, float e, float t) {
  const float u = 2 * t - 1;
  return (e - s) * (u < 0 ? ElasticInSlope(u) : ElasticOutSlope(u));
}

namespace {
// Keeping both pointers in one row lets the two getters share an index, so they cannot pick
// different curves for the same Ease.
struct Pair {
  EasingFunction::Function curve;
  EasingFunction::Function derivative;
};
using F = EasingFunction;
// In the order of Ease.
constexpr Pair kTable[] = {
    {F::EaseInQuad, F::EaseInQuadD},       {F::EaseOutQuad, F::EaseOutQuadD},
    {F::EaseInOutQuad, F::EaseInOutQuadD}, {F::EaseInCubic, F::EaseInCubicD},
    {F::EaseOutCubic, F::EaseOutCubicD},   {F::EaseInOutCubic, F::EaseInOutCubicD},
    {F::EaseInQuart, F::EaseInQuartD},     {F::EaseOutQuart, F::EaseOutQuartD},
    {F::EaseInOutQuart, F::EaseInOutQuartD}, {F::EaseInQuint, F::EaseInQuintD},
    {F::EaseOutQuint, F::EaseOutQuintD},   {F::EaseInOutQuint, F::EaseInOutQuintD},
    {F::EaseInSine, F::EaseInSineD},       {F::EaseOutSine, F::EaseOutSineD},
    {F::EaseInOutSine, F::EaseInOutSineD}, {F::EaseInExpo, F::EaseInExpoD},
    {F::EaseOutExpo, F::EaseOutExpoD},     {F::EaseInOutExpo, F::EaseInOutExpoD},
    {F::EaseInCirc, F::EaseInCircD},       {F::EaseOutCirc, F::EaseOutCircD},
    {F::EaseInOutCirc, F::EaseInOutCircD}, {F::Linear, F::LinearD},
    {F::Spring, F::SpringD},               {F::EaseInBounce, F::EaseInBounceD},
    {F::EaseOutBounce, F::EaseOutBounceD}, {F::EaseInOutBounce, F::EaseInOutBounceD},
    {F::EaseInBack, F::EaseInBackD},       {F::EaseOutBack, F::EaseOutBackD},
    {F::EaseInOutBack, F::EaseInOutBackD}, {F::EaseInElastic, F::EaseInElasticD},
    {F::EaseOutElastic, F::EaseOutElasticD}, {F::EaseInOutElastic, F::EaseInOutElasticD},
};
// Taken from the table itself, now 32 rows, so the range check in Lookup follows when a row is
// added.
constexpr int kCount = static_cast<int>(sizeof kTable / sizeof kTable[0]);
const Pair& Lookup(EasingFunction::Ease ease) {
  const int i = static_cast<int>(ease);
  // The enum can hold any int through a cast, so values such as -1 or 32 are caught here instead
  // of reading outside the table.
  return (i >= 0 && i < kCount) ? kTable[i] : kTable[static_cast<int>(EasingFunction::Ease::Linear)];
}
}  // namespace

EasingFunction::Function EasingFunction::GetEasingFunction(Ease easingFunction) {
  return Lookup(easingFunction).curve;
}
EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease easingFunction) {
  return Lookup(easingFunction).derivative;
}

}  // namespace TovmarGame::Utilities
