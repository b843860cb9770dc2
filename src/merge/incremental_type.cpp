#include "merge/incremental_type.h"

namespace Game::Scripts::Play {

std::string IncrementalTypeName(IncrementalType type) {
  switch (type) {
    case IncrementalType::Speed:
      return "Speed";
    case IncrementalType::AddCoin:
      return "AddCoin";
    case IncrementalType::ExpandPlatform:
      return "ExpandPlatform";
  }
  return std::to_string(static_cast<int32_t>(type));
}

}  // namespace Game::Scripts::Play
