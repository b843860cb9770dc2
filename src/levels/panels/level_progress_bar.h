#pragma once
// The level's progress bar: this level's number and the next one's at its
// ends, and a slider that never looks quite empty or quite full.
//
// Owns: nothing. Listens to: nothing. Raises: nothing.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace TovmarGame::UI {

class LevelProgressBar : public Platform::Component {
 public:
  static constexpr float kLowest = 0.06f;
  static constexpr float kHighest = 0.94f;

  Platform::Ref<Platform::UI::Text> currentLevelIndexText;
  Platform::Ref<Platform::UI::Text> nextLevelIndexText;
  Platform::Ref<Platform::UI::Slider> slider;

  void UpdateLevelIndex(int displayingLevelIndex);
  void UpdateProgressBar(float newProgress);
};

}  // namespace TovmarGame::UI
