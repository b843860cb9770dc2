#pragma once
// The construction site of a place slot: the items a player pays in jump
// to its entry point, shrink away and are destroyed.
//
// Owns: the jump settings. Shows: its price sign (`constructionUI`).
#include <functional>

#include "idle/buildings/building.h"
#include "platform/core/game_object.h"

namespace TovmarGame::IdleSystem {

class ConstructionUI;
class ResourceItem;

class ConstructionBuilding : public Building {
 public:
  Platform::Ref<ConstructionUI> constructionUI;
  Platform::Ref<Platform::GameObject> entryPoint;
  float jumpPower = 3;
  float jumpDuration = 0.15f;

  // onComplete runs once the item has landed and shrunk.
  void TakeItemAndDestroy(ResourceItem* item, std::function<void()> onComplete);
};

}  // namespace TovmarGame::IdleSystem
