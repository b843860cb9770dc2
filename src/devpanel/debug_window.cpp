#include "devpanel/debug_window.h"

namespace TovmarGame::Editor {

void DebugWindow::OnEnable() {
  if (debugManager) debugManager->ShowWindow();
}

// Closed with its page, so a hidden console never redraws.
void DebugWindow::OnDisable() {
  if (debugManager) debugManager->HideWindow();
}

}  // namespace TovmarGame::Editor
