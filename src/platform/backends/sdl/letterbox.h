#pragma once
// The game keeps its portrait aspect in any window: the largest rect of
// that aspect centred in the output, with bars on the two other sides.
#include <SDL.h>

namespace Platform::Sdl {

// Never empty for a non-empty output (at least 1 x 1).
SDL_Rect FitAspect(int outputWidth, int outputHeight, int aspectWidth, int aspectHeight);

}  // namespace Platform::Sdl
