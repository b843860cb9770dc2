/*
 * Checks the easing curves from three sides: the end points of each curve below kEaseCount, a
 * table of known values inside the range, and agreement between EaseValue and the functions that
 * can be called by name. The first test walks the enum by casting integers, so a curve added
 * within kEaseCount is covered with no change here.
 */
#include "platform/core/easing.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(EaseValue(e, 0.0f), 0.0f) << EaseName(e);
    EXPECT_FLOAT_EQ(EaseValue(e, 1.0f), 1.0f) << EaseName(e);
    // Input outside 0 to 1 is held at the nearer end, so even InBack, which dips below 0 inside
    // the range, gives 0 at -0.5.
    EXPECT_FLOAT_EQ(EaseValue(e, -0.5f), 0.0f) << EaseName(e);
    EXPECT_FLOAT_EQ(EaseValue(e, 1.5f), 1.0f) << EaseName(e);
  }
}

TEST(Easing, ClassicValuesAtKnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The in-out curves join two halves: InOutQuad gives 2 * 0.25^2 = 0.125 at 0.25 and, mirrored, 1
  // - 0.125 = 0.875 at 0.75.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::InCirc, 0.5f, 0.13397460f},
      {Ease::OutCirc, 0.5f, 0.86602540f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease);
}

TEST(Easing, NamedFunctionsAreTheSameCurves) {
  EXPECT_FLOAT_EQ(EaseOutBounce(0.5f), 0.765625f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutElastic, 0.3f), EaseOutElastic(0.3f));
  EXPECT_FLOAT_EQ(EaseValue(Ease::InOutCirc, 0.7f), EaseInOutCirc(0.7f));
}

TEST(Easing, ElasticOvershootsAndSettles) {
  // Out elastic passes above 1 early and rings down towards it.
  EXPECT_GT(EaseOutElastic(0.1f), 1.0f);
  EXPECT_NEAR(EaseOutElastic(0.95f), 1.0f, 0.01f);
  // The in curve mirrors the out curve, so its swing past the end shows as a dip below 0 late on.
  EXPECT_LT(EaseInElastic(0.9f), 0.0f);
}

}  // namespace
}  // namespace Platform
