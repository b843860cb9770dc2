#include "idle/storages/output_storage.h"

#include "idle/items/resource_item.h"
#include "idle/player/idle_player.h"
#include "idle/storages/player_storage.h"

namespace TovmarGame::IdleSystem {

void OutputStorage::Awake() {
  Load();
  StorageBuilding::Awake();
}

void OutputStorage::OnIdlePlayerTrigger(IdlePlayer* player, State state) {
  if (state == State::PlayerExit || _isAddItemsCoroutineLive) return;
  if (!player || !player->storage || player->storage->IsFull()) return;
  StartCoroutine(AddItemToPlayer(player));
}

Platform::Routine OutputStorage::AddItemToPlayer(Platform::Ref<IdlePlayer> player) {
  _isAddItemsCoroutineLive = true;
  // The pile shrinks as i grows: one run moves about half of it, and the
  // next contact starts another.
  for (int i = 0; i < ItemsCount(); ++i) {
    if (!player || !player->storage) break;
    ResourceItem* item = TakeLastItem();
    if (!item) break;
    if (!player->storage->AddItem(item)) {
      // The player's pile filled up meanwhile: the item stays, and so does
      // the rest.
      AddItem(item);
      break;
    }
    co_await Platform::WaitForSeconds(item->transmissionTime);
  }
  _isAddItemsCoroutineLive = false;
}

}  // namespace TovmarGame::IdleSystem
