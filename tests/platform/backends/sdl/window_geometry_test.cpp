/*
 * Checks how the window's place is saved, loaded and fitted to the displays present. File tests
 * work in a temporary folder and tell three outcomes apart: loaded, absent without a word, and
 * damaged with a warning. Fitting is separate and touches no file: it takes the remembered
 * geometry and a list of display rects.
 */
#include "platform/backends/sdl/window_geometry.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/temp_data_dir.h"

namespace Platform::Sdl {
namespace {

class WindowGeometryFileTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir.path() / WindowGeometry::kFileName; }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before anything loads it.
  void Write(const std::string& text) const { std::ofstream(file()) << text; }
  Testing::TempDataDir dir;
  std::string warning;
};

TEST_F(WindowGeometryFileTest, AFirstRunHasNothingToRememberAndSaysNothing) {
  EXPECT_FALSE(LoadWindowGeometry(file(), warning));
  EXPECT_TRUE(warning.empty());
}

TEST_F(WindowGeometryFileTest, WhatIsSavedComesBackWithNoTemporaryFileLeft) {
  std::string error;
  // A negative x is valid: a display can lie to the left of the main one.
  const WindowGeometry saved{-1200, 40, 600, 1000, true};
  ASSERT_TRUE(SaveWindowGeometry(file(), saved, error)) << error;
  EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
  const auto loaded = LoadWindowGeometry(file(), warning);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, saved);
  EXPECT_TRUE(warning.empty());
}

TEST_F(WindowGeometryFileTest, ADamagedOrHandEditedFileIsForgottenWithAWarning) {
  const char* bad[] = {
      "",
      "{\"x\": 1, \"y\": 2, \"width\": 300",                              // cut short
      "[1, 2, 300, 400]",                                                   // not an object
      "{\"x\": 1, \"y\": 2, \"width\": 300}",                               // a size missing
      "{\"x\": 1, \"y\": 2, \"width\": \"300\", \"height\": 400}",          // text for a number
      "{\"x\": 1.5, \"y\": 2, \"width\": 300, \"height\": 400}",            // not whole
      "{\"x\": 1, \"y\": 2, \"width\": 0, \"height\": 400}",                // no area
      "{\"x\": 1, \"y\": 2, \"width\": -300, \"height\": 400}",
      "{\"x\": 99999999999, \"y\": 2, \"width\": 300, \"height\": 400}",    // past any screen
      "{\"x\": 1, \"y\": 2, \"width\": 300, \"height\": 4000000}",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    Write(text);
    // Each warning names the same path, so one left from the case before would satisfy the check
    // below.
    warning.clear();
    EXPECT_FALSE(LoadWindowGeometry(file(), warning));
    EXPECT_NE(warning.find(file().string()), std::string::npos) << warning;
  }
}

TEST_F(WindowGeometryFileTest, FullScreenIsOptionalAndOnlyABooleanCounts) {
  // The 1 is not a boolean, so it is read as not full screen while the rest of the file still
  // counts.
  Write("{\"x\": 1, \"y\": 2, \"width\": 300, \"height\": 400, \"fullscreen\": 1}");
  const auto loaded = LoadWindowGeometry(file(), warning);
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->fullscreen);
}

TEST_F(WindowGeometryFileTest, AFolderThatCannotBeWrittenIsAnError) {
  std::string error;
  // Saving does not create the missing folder; it fails and fills in the error.
  EXPECT_FALSE(SaveWindowGeometry(dir.path() / "missing" / WindowGeometry::kFileName, {0, 0, 300, 400}, error));
  EXPECT_FALSE(error.empty());
}

TEST(WindowGeometryFit, KeepsAWindowOnItsDisplayAndBringsBackOneThatIsNot) {
  const std::vector<SDL_Rect> displays = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1000}};
  struct Case {
    const char* what;
    WindowGeometry remembered, want;
  };
  // Pulled in: 1040 - 960 gives y 80. Centred on the first display: (1920 - 540) / 2 = 690 and
  // (1040 - 960) / 2 = 40. In the last case the bottom 60 pixels still reach the display, but with
  // the title bar out of reach the window is centred all the same.
  const Case cases[] = {
      {"kept where it was", {100, 50, 540, 960, false}, {100, 50, 540, 960, false}},
      {"kept on the second display", {2000, 10, 540, 960, true}, {2000, 10, 540, 960, true}},
      {"hanging off the bottom: pulled in", {100, 500, 540, 960, false}, {100, 80, 540, 960, false}},
      {"taller than its display: shrunk to it", {2100, 0, 540, 1900, false}, {2100, 0, 540, 1000, false}},
      {"smaller than the minimum: the minimum", {10, 10, 20, 30, false}, {10, 10, 180, 320, false}},
      {"on a display that is gone: centred on the first", {5000, 200, 540, 960, false}, {690, 40, 540, 960, false}},
      {"title bar above every display: centred", {100, -900, 540, 960, false}, {690, 40, 540, 960, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 180 x 320 is the smallest size allowed; a smaller window grows to it and keeps its corner.
    const auto got = FitToDisplays(c.remembered, displays, 180, 320);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->x, c.want.x);
    EXPECT_EQ(got->y, c.want.y);
    EXPECT_EQ(got->width, c.want.width);
    EXPECT_EQ(got->height, c.want.height);
    EXPECT_EQ(got->fullscreen, c.want.fullscreen);
  }
  EXPECT_FALSE(FitToDisplays({0, 0, 540, 960, false}, {}, 180, 320)) << "no display: nothing to fit to";
}

}  // namespace
}  // namespace Platform::Sdl
