/*
 * Copies the log's latest lines into a text element while the console is shown. Update compares
 * the log's written count with the one last drawn, so a quiet log costs no rebuild.
 */
#include "platform/services/log_console.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"

namespace Platform {

void LogConsole::ShowWindow() {
  shown_ = true;
  if (window) window->SetActive(true);
  drawnCount_ = UINT64_MAX;
  Redraw();
}

void LogConsole::HideWindow() {
  shown_ = false;
  if (window) window->SetActive(false);
}

void LogConsole::Update() {
  if (shown_ && Log::WrittenCount() != drawnCount_) Redraw();
}

void LogConsole::Redraw() {
  // Taken before the lines are read: a line logged in between is drawn again at the next Update
  // instead of being missed.
  drawnCount_ = Log::WrittenCount();
  UI::Text* text = output.get();
  if (!text) return;
  const std::vector<LogLine> lines = Log::RecentLines(shownLines);
  std::string& out = text->text;
  out.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out.push_back('\n');
    // Plain lines are the most; only warnings and errors carry their level.
    if (lines[i].level != LogLevel::Info) {
      out.push_back('[');
      out += Log::LevelName(lines[i].level);
      out += "] ";
    }
    out += lines[i].text;
  }
}

}  // namespace Platform
