#pragma once
// One component of an edited camera offset, with the text that shows it.
#include <string>

#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace TovmarGame::Editor {

struct Offset {
  std::string offsetName;
  Platform::Ref<Platform::UI::Text> text;
  float offset = 0;
};

}  // namespace TovmarGame::Editor
