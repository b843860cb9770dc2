#pragma once
// A text label in the 3D world ("+$12" over a rope), placed at its object's
// transform and facing the camera when drawn.
//
// Owns: the text, colour, size and anchor. Drawn by the renderer.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/text_anchor.h"

namespace Platform::UI {

class TextMesh : public Component {
 public:
  std::string text;
  Color color = Color::White();
  float characterSize = 1;  // world units per line at scale 1
  int fontSize = 0;         // 0: the renderer's default
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool bold = false;
  // Never drawn smaller than this share of the screen's height (0: no
  // floor), so a label stays readable when the camera steps back.
  float minScreenHeight = 0;
  // Wider than this (world units at scale 1; 0: no limit) the text is
  // drawn narrower to fit, as on a coin's face.
  float maxWidth = 0;
};

}  // namespace Platform::UI
