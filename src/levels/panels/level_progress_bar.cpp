#include "levels/panels/level_progress_bar.h"

#include <algorithm>
#include <string>

namespace TovmarGame::UI {

void LevelProgressBar::UpdateLevelIndex(int displayingLevelIndex) {
  if (currentLevelIndexText) currentLevelIndexText->text = std::to_string(displayingLevelIndex);
  // A stored number at the top of the range must not wrap to a negative next.
  const long long next = static_cast<long long>(displayingLevelIndex) + 1;
  if (nextLevelIndexText) nextLevelIndexText->text = std::to_string(next);
}

void LevelProgressBar::UpdateProgressBar(float newProgress) {
  if (slider) slider->SetValue(std::clamp(newProgress, kLowest, kHighest));
}

}  // namespace TovmarGame::UI
