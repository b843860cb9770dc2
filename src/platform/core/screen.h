#pragma once
// The size of the surface the game draws on, in pixels. Screen positions
// (touches, mouse, world-to-screen) have their origin at the bottom left.
namespace Platform {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
};

}  // namespace Platform
