#pragma once
// A storage that hands its items to the player: while the player stands
// in it, items move from the top of the pile onto the player's pile, each
// followed by its transmission pause, until the player's pile is full.
//
// Owns: whether a transfer runs. Listens to: the player's contact.
#include "idle/storages/storage_building.h"
#include "platform/core/routine.h"

namespace TovmarGame::IdleSystem {

class OutputStorage : public StorageBuilding {
 public:
  void Awake() override;
  void OnIdlePlayerTrigger(IdlePlayer* player, State state) override;
  bool transferRunning() const { return _isAddItemsCoroutineLive; }

 private:
  Platform::Routine AddItemToPlayer(Platform::Ref<IdlePlayer> player);
  bool _isAddItemsCoroutineLive = false;
};

}  // namespace TovmarGame::IdleSystem
