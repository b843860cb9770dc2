#pragma once
// One view of the developer panel's home page and the title its tab shows.
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace TovmarGame::Editor {

struct Page {
  std::string viewName;
  Platform::Ref<Platform::GameObject> view;
};

}  // namespace TovmarGame::Editor
