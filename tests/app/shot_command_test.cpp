/*
 * Checks that ParseSize reads a size as width, x and height, and refuses text with a part left
 * out, something left over or a side outside the limits.
 */
#include "app/shot_command.h"

#include <gtest/gtest.h>

namespace App {
namespace {

TEST(ShotCommandTest, SizesAreWidthByHeightWithinLimits) {
  struct Case {
    const char* text;
    bool ok;
    int w, h;
  };
  // A width of 16 passes and 15 does not; the x may be a capital.
  const Case cases[] = {
      {"540x960", true, 540, 960}, {"1080X1920", true, 1080, 1920}, {"16x16", true, 16, 16},
      {"15x960", false, 0, 0},     {"540x9000", false, 0, 0},      {"540", false, 0, 0},
      {"x960", false, 0, 0},       {"540x960px", false, 0, 0},     {"-540x960", false, 0, 0},
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    EXPECT_EQ(ParseSize(c.text, w, h), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(w, c.w) << c.text;
      EXPECT_EQ(h, c.h) << c.text;
    }
  }
}

}  // namespace
}  // namespace App
