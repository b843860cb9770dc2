#pragma once
// A text set on an object when the scene is made, unique per object, under
// which the idle module's storages and slots save their entries. AllGuids
// is an empty table kept for tools; nothing fills it at run time.
//
// Owns: the id text. Listens to and raises nothing.
#include <string>
#include <unordered_map>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace TovmarGame::Utilities {

class UniqueId : public Platform::Component {
 public:
  std::string uniqueId;

  static inline std::unordered_map<std::string, Platform::Ref<UniqueId>> AllGuids;
};

}  // namespace TovmarGame::Utilities
