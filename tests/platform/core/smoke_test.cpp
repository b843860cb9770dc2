/*
 * Ticks a fresh engine once and expects a frame count of 1.
 */
#include <gtest/gtest.h>
#include "platform/core/engine.h"
TEST(Smoke, EngineTicks) {
  Platform::Engine e;
  e.Tick(0.016f);
  EXPECT_EQ(e.time().frameCount, 1u);
}
