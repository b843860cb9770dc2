/*
 * Checks the easing curves as functions of start, end and a time from 0 to 1. One parameterized
 * suite takes the eases by number and tests their ends and derivatives, and single tests pin down
 * values worked out by hand.
 */
#include "framework/easing/easing_function.h"

#include <gtest/gtest.h>

#include <cmath>

using TovmarGame::Utilities::EasingFunction;
using Ease = EasingFunction::Ease;

class EasingEnds : public testing::TestWithParam<int> {};

TEST_P(EasingEnds, StartAtZeroEndAtOne) {
  const auto ease = static_cast<Ease>(GetParam());
  const auto f = EasingFunction::GetEasingFunction(ease);
  EXPECT_NEAR(f(2, 7, 0), 2, 1e-4f);
  EXPECT_NEAR(f(2, 7, 1), 7, 1e-4f);
}

// The derivative agrees with the slope of its curve.
TEST_P(EasingEnds, DerivativeMatchesTheCurve) {
  const auto ease = static_cast<Ease>(GetParam());
  const auto f = EasingFunction::GetEasingFunction(ease);
  const auto d = EasingFunction::GetEasingFunctionDerivative(ease);
  for (float t : {0.13f, 0.37f, 0.61f, 0.83f}) {
    const float h = 1e-3f;
    // Central difference: the slope over t - h to t + h. The error allowed is 2 % of that slope,
    // but at least 0.02, so flat stretches do not demand the impossible.
    const float numeric = (f(2, 7, t + h) - f(2, 7, t - h)) / (2 * h);
    EXPECT_NEAR(d(2, 7, t), numeric, 0.02f * std::max(1.0f, std::abs(numeric))) << "t = " << t;
  }
}

// Range leaves out its end, so this runs the eases 0 to 31.
INSTANTIATE_TEST_SUITE_P(EveryEase, EasingEnds, testing::Range(0, 32));

TEST(EasingFunction, KnownValues) {
  EXPECT_FLOAT_EQ(EasingFunction::EaseOutBounce(0, 1, 0.5f), 0.765625f);
  EXPECT_FLOAT_EQ(EasingFunction::Linear(10, 20, 0.25f), 12.5f);
  EXPECT_FLOAT_EQ(EasingFunction::EaseInQuad(0, 4, 0.5f), 1.0f);
  EXPECT_GT(EasingFunction::Spring(0, 1, 0.5f), 1.0f) << "the spring overshoots";
  // A number outside the enum falls back to Linear.
  EXPECT_EQ(EasingFunction::GetEasingFunction(static_cast<Ease>(99)), &EasingFunction::Linear);
}

TEST(EasingFunction, InOutElasticUsesTheShortPeriod) {
  // With period 0.3 and shift 0.075, at t = 0.75 (u = 0.5):
  // 2^-5 * sin((0.5 - 0.075) * 2pi / 0.3) * 0.5 + 1.
  const float expected = 0.03125f * std::sin((0.5f - 0.075f) * 2 * 3.14159265f / 0.3f) * 0.5f + 1.0f;
  EXPECT_NEAR(EasingFunction::EaseInOutElastic(0, 1, 0.75f), expected, 1e-5f);
}
