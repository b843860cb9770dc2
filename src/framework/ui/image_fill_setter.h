#pragma once
// Keeps an image's fill at where a value sits between a minimum and a
// maximum, every frame. Reads three float references; raises nothing.
#include "framework/variables/float_reference.h"
#include "platform/core/component.h"
#include "platform/ui/image.h"

namespace TovmarGame::UIElements {

class ImageFillSetter : public Platform::Component {
 public:
  VariablesReferences::FloatReference variable;
  VariablesReferences::FloatReference min;
  VariablesReferences::FloatReference max;
  Platform::Ref<Platform::UI::Image> image;

  void Update() override;

  // 0 for an empty range, else (v - a) / (b - a) clamped to [0, 1].
  static float FillFor(float v, float a, float b);
};

}  // namespace TovmarGame::UIElements
