#pragma once
// The developer panel's log page: showing it opens the log console's
// window, hiding it closes the window again.
//
// Owns nothing. Calls: debugManager.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/services/log_console.h"

namespace TovmarGame::Editor {

class DebugWindow : public Platform::Component {
 public:
  Platform::Ref<Platform::LogConsole> debugManager;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace TovmarGame::Editor
