/*
 * Finds the rectangle by trying the full output width first and falling back to the full height
 * when that is too tall.
 */
#include "platform/backends/sdl/letterbox.h"

#include <algorithm>
#include <cstdint>

namespace Platform::Sdl {

SDL_Rect FitAspect(int outputWidth, int outputHeight, int aspectWidth, int aspectHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {0, 0, 0, 0};
  if (aspectWidth <= 0 || aspectHeight <= 0) return {0, 0, outputWidth, outputHeight};
  // Integer cross-multiplication: no rounding drift between the two sides.
  int w = outputWidth;
  int h = static_cast<int>(static_cast<int64_t>(outputWidth) * aspectHeight / aspectWidth);
  // For 9:16 in 1920 x 1080, full width would need a height of 3413, so the height becomes 1080,
  // the width 607 and the left bar 656.
  if (h > outputHeight) {
    h = outputHeight;
    w = static_cast<int>(static_cast<int64_t>(outputHeight) * aspectWidth / aspectHeight);
  }
  w = std::max(1, w);
  h = std::max(1, h);
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

}  // namespace Platform::Sdl
