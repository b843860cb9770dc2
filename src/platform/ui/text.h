#pragma once
// A UI text label drawn inside its rect.
//
// Owns: the text, its size, weight and alignment (colour from Graphic).
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_anchor.h"

namespace Platform::UI {

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 40;  // reference units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  // Shrinks the font to fit the rect instead of overflowing.
  bool bestFit = false;
};

}  // namespace Platform::UI
