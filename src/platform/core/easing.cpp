/*
 * Maps normalised time to progress with one plain function per curve, and picks among them by Ease
 * through a table. EaseValue clamps time and answers both ends itself before calling a curve; the
 * curve functions do no clamping, so direct callers must keep t within 0..1. The InOut curves
 * double t and join two half-height pieces at t = 0.5.
 */
#include "platform/core/easing.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
constexpr float kPi = 3.14159265358979f;
// Makes the Back curves pass their range by about 0.1: EaseInBack dips to roughly -0.1 near t =
// 0.42.
constexpr float kBackOvershoot = 1.70158f;
// Elastic period of the classic equations: 0.3 of the duration, 1.5 times that
// when the curve has two halves.
constexpr float kElasticPeriod = 0.3f;
}  // namespace

float EaseLinear(float t) { return t; }

float EaseInSine(float t) { return 1.0f - std::cos(t * kPi / 2); }
float EaseOutSine(float t) { return std::sin(t * kPi / 2); }
float EaseInOutSine(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }

float EaseInQuad(float t) { return t * t; }
float EaseOutQuad(float t) { return -t * (t - 2.0f); }
// At t = 0.75 the second half sees 0.5 and gives -0.5 * (0.5 * -1.5 - 1) = 0.875.
float EaseInOutQuad(float t) {
  t *= 2;
  if (t < 1) return 0.5f * t * t;
  t -= 1;
  return -0.5f * (t * (t - 2.0f) - 1.0f);
}

float EaseInCubic(float t) { return t * t * t; }
// Shifting t to -1..0 runs the In curve backwards into its end; an odd power is negative there, so
// adding 1 is enough.
float EaseOutCubic(float t) {
  t -= 1;
  return t * t * t + 1.0f;
}
float EaseInOutCubic(float t) {
  t *= 2;
  if (t < 1) return 0.5f * t * t * t;
  t -= 2;
  return 0.5f * (t * t * t + 2.0f);
}

float EaseInQuart(float t) { return t * t * t * t; }
// An even power loses the sign of the shifted t, hence the negation that the cubic and quintic
// forms do without.
float EaseOutQuart(float t) {
  t -= 1;
  return -(t * t * t * t - 1.0f);
}
float EaseInOutQuart(float t) {
  t *= 2;
  if (t < 1) return 0.5f * t * t * t * t;
  t -= 2;
  return -0.5f * (t * t * t * t - 2.0f);
}

float EaseInQuint(float t) { return t * t * t * t * t; }
float EaseOutQuint(float t) {
  t -= 1;
  return t * t * t * t * t + 1.0f;
}
float EaseInOutQuint(float t) {
  t *= 2;
  if (t < 1) return 0.5f * t * t * t * t * t;
  t -= 2;
  return 0.5f * (t * t * t * t * t + 2.0f);
}

// The power never reaches 0: at t = 0 it would leave 2^-10, about 0.001, so that end is answered
// exactly. EaseOutExpo has the same gap at t = 1.
float EaseInExpo(float t) { return t == 0 ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float EaseOutExpo(float t) { return t == 1 ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float EaseInOutExpo(float t) {
  if (t == 0) return 0;
  if (t == 1) return 1;
  t *= 2;
  if (t < 1) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
  t -= 1;
  return 0.5f * (2.0f - std::pow(2.0f, -10.0f * t));
}

// A quarter circle: t beyond 1 would make the root's argument negative and the result NaN.
float EaseInCirc(float t) { return -(std::sqrt(1.0f - t * t) - 1.0f); }
float EaseOutCirc(float t) {
  t -= 1;
  return std::sqrt(1.0f - t * t);
}
float EaseInOutCirc(float t) {
  t *= 2;
  if (t < 1) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
  t -= 2;
  return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
}

float EaseInBack(float t) {
  const float s = kBackOvershoot;
  return t * t * ((s + 1) * t - s);
}
float EaseOutBack(float t) {
  const float s = kBackOvershoot;
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1.0f;
}
float EaseInOutBack(float t) {
  // Each half is scaled by 0.5, which would halve the overshoot too; the larger factor brings it
  // back to about 0.1.
  const float s = kBackOvershoot * 1.525f;
  t *= 2;
  if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5f * (t * t * ((s + 1) * t + s) + 2.0f);
}

float EaseInElastic(float t) {
  if (t == 0) return 0;
  if (t == 1) return 1;
  const float p = kElasticPeriod;
  // A quarter period of phase puts the sine at -1 where the shifted t is 0, so the curve lands on
  // 1 there without a jump.
  const float s = p / 4;
  t -= 1;
  return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2 * kPi) / p));
}
float EaseOutElastic(float t) {
  if (t == 0) return 0;
  if (t == 1) return 1;
  const float p = kElasticPeriod;
  const float s = p / 4;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2 * kPi) / p) + 1.0f;
}
float EaseInOutElastic(float t) {
  if (t == 0) return 0;
  if (t == 1) return 1;
  const float p = kElasticPeriod * 1.5f;
  const float s = p / 4;
  // Time now runs -1..1 with the swing strongest at 0, where both branches give 0.5.
  t = t * 2 - 1;
  if (t < 0) return -0.5f * (std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2 * kPi) / p));
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2 * kPi) / p) * 0.5f + 1.0f;
}

// Four parabolas of one steepness. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1/2.75,
// and each later one is centred on its t offset and lifted so that it meets 1 at its edges. At t =
// 0.5 the second gives 0.015625 + 0.75 = 0.765625.
float EaseOutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
float EaseInBounce(float t) { return 1.0f - EaseOutBounce(1.0f - t); }
float EaseInOutBounce(float t) {
  if (t < 0.5f) return EaseInBounce(t * 2) * 0.5f;
  return EaseOutBounce(t * 2 - 1) * 0.5f + 0.5f;
}

namespace {
using Curve = float (*)(float);
// A row's position is its Ease value. A row too few would still compile and leave a null curve at
// the end, so the enumeration and the table must grow together.
struct Entry {
  Curve curve;
  const char* name;
};
// In the order of the Ease enumeration.
constexpr Entry kCurves[kEaseCount] = {
    {EaseLinear, "Linear"},
    {EaseInSine, "InSine"},         {EaseOutSine, "OutSine"},       {EaseInOutSine, "InOutSine"},
    {EaseInQuad, "InQuad"},         {EaseOutQuad, "OutQuad"},       {EaseInOutQuad, "InOutQuad"},
    {EaseInCubic, "InCubic"},       {EaseOutCubic, "OutCubic"},     {EaseInOutCubic, "InOutCubic"},
    {EaseInQuart, "InQuart"},       {EaseOutQuart, "OutQuart"},     {EaseInOutQuart, "InOutQuart"},
    {EaseInQuint, "InQuint"},       {EaseOutQuint, "OutQuint"},     {EaseInOutQuint, "InOutQuint"},
    {EaseInExpo, "InExpo"},         {EaseOutExpo, "OutExpo"},       {EaseInOutExpo, "InOutExpo"},
    {EaseInCirc, "InCirc"},         {EaseOutCirc, "OutCirc"},       {EaseInOutCirc, "InOutCirc"},
    {EaseInBack, "InBack"},         {EaseOutBack, "OutBack"},       {EaseInOutBack, "InOutBack"},
    {EaseInElastic, "InElastic"},   {EaseOutElastic, "OutElastic"}, {EaseInOutElastic, "InOutElastic"},
    {EaseInBounce, "InBounce"},     {EaseOutBounce, "OutBounce"},   {EaseInOutBounce, "InOutBounce"},
};
// The range check keeps a value cast from an arbitrary integer from reading outside the table.
const Entry& Lookup(Ease ease) {
  const int i = static_cast<int>(ease);
  return (i >= 0 && i < kEaseCount) ? kCurves[i] : kCurves[0];
}
}  // namespace

float EaseValue(Ease ease, float t) {
  if (!(t > 0)) return 0;  // NaN reads as the start
  if (t >= 1) return 1;
  return Lookup(ease).curve(t);
}

const char* EaseName(Ease ease) { return Lookup(ease).name; }

}  // namespace Platform
