#pragma once
// A storage that takes items of one currency from the player: while the
// player stands in it, the player's items of that currency move over one
// by one, each followed by its transmission pause. A full storage hands an
// item straight back.
//
// Owns: whether a transfer runs. Listens to: the player's contact.
#include "idle/storages/storage_building.h"
#include "platform/core/routine.h"

namespace TovmarGame::IdleSystem {

class InputStorage : public StorageBuilding {
 public:
  Currency* consumingCurrency = nullptr;

  void Awake() override;
  void OnIdlePlayerTrigger(IdlePlayer* player, State state) override;
  void TakeItemFromPlayer(IdlePlayer* player) override;
  bool transferRunning() const { return _isAddItemsCoroutineLive; }

 private:
  Platform::Routine TakeItemsRoutine(Platform::Ref<IdlePlayer> player);
  bool _isAddItemsCoroutineLive = false;
};

}  // namespace TovmarGame::IdleSystem
