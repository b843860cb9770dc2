/*
 * Moves items of one currency from the player's pile into this one. Contact starts a routine that
 * takes, stores and pauses item by item, and a flag keeps later contacts from starting a second
 * one while it runs.
 */
#include "idle/storages/input_storage.h"

#include "idle/items/resource_item.h"
#include "idle/player/idle_player.h"
#include "idle/storages/player_storage.h"

namespace TovmarGame::IdleSystem {

void InputStorage::Awake() {
  // Set before the base Awake loads the saved record, so it still serves when that record names no
  // known currency.
  data.currency = consumingCurrency;
  StorageBuilding::Awake();
}

void InputStorage::OnIdlePlayerTrigger(IdlePlayer* player, State state) {
  // A running transfer ends by itself once it sees the player has left.
  if (state == State::PlayerExit || _isAddItemsCoroutineLive) return;
  TakeItemFromPlayer(player);
}

void InputStorage::TakeItemFromPlayer(IdlePlayer* player) {
  if (!player || IsFull()) return;
  StartCoroutine(TakeItemsRoutine(player));
}

Platform::Routine InputStorage::TakeItemsRoutine(Platform::Ref<IdlePlayer> player) {
  _isAddItemsCoroutineLive = true;
  PlayerStorage* carried = player && player->storage ? player->storage.get() : nullptr;
  int offered = 0;
  if (carried)
    for (const auto& item : carried->ItemsReadonly())
      if (item && item->currency == consumingCurrency) ++offered;
  // The number of passes is fixed beforehand, so the loop ends even if a full storage hands the
  // same item back each time.
  for (int i = 0; i < offered; ++i) {
    if (!player || !player->storage) break;
    ResourceItem* item = player->storage->TakeLastItem(consumingCurrency);
    if (!item) break;
    if (!AddItem(item)) {
      player->storage->AddItem(item);
      continue;
    }
    co_await Platform::WaitForSeconds(item->transmissionTime);
    // Looked at only after the pause: the item just moved stays here, and the rest stay with the
    // player.
    if (storageState == State::PlayerExit) break;
  }
  _isAddItemsCoroutineLive = false;
}

}  // namespace TovmarGame::IdleSystem
