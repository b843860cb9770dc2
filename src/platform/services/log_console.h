#pragma once
// The in-game log console: a window over the game that shows the engine
// log's latest lines, newest last, with their level. Shown on request; it
// redraws only when a line was written since it last drew.
//
// Owns: the shown flag and the text it last wrote. Reads: Log::Recent().
// Writes: `output` (and shows or hides `window`).
#include <cstddef>
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace Platform {

namespace UI {
class Text;
}

class LogConsole : public Component {
 public:
  static constexpr size_t kDefaultShownLines = 18;

  Ref<UI::Text> output;
  Ref<GameObject> window;  // shown with the console; none: the text alone
  size_t shownLines = kDefaultShownLines;

  void ShowWindow();
  void HideWindow();
  bool isShown() const { return shown_; }

  void Update() override;

 private:
  void Redraw();
  bool shown_ = false;
  uint64_t drawnCount_ = UINT64_MAX;
};

}  // namespace Platform
