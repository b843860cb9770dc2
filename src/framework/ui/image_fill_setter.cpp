/*
 * Maps a value's place in a range to an image's fill amount.
 */
#include "framework/ui/image_fill_setter.h"

#include <algorithm>

namespace TovmarGame::UIElements {

float ImageFillSetter::FillFor(float v, float a, float b) {
  // An empty range would divide by zero.
  if (a == b) return 0;
  return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

void ImageFillSetter::Update() {
  if (image) image->SetFillAmount(FillFor(variable, min, max));
}

}  // namespace TovmarGame::UIElements
