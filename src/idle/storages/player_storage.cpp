/*
 * Keeps the carried pile and the inventory's totals equal in both directions. Adding or taking an
 * item changes the total, while loading creates the items that the totals say are missing. Each
 * frame the pile is realigned unless a jump is in flight.
 */
#include "idle/storages/player_storage.h"

#include <cmath>

#include "idle/inventory/idle_inventory.h"
#include "idle/items/resource_item.h"
#include "idle/player/idle_player.h"
#include "services/feedback_manager.h"

namespace TovmarGame::IdleSystem {

void PlayerStorage::Awake() {
  StorageBuilding::Awake();
  if (!isRecentlyActivate) LoadOfflineItems();
}

void PlayerStorage::Start() {
  // Until the carrier is found here, IsUser is false and no feedback plays.
  _idlePlayer = GetComponentInParent<IdlePlayer>();
  // Raised again now that every listener has subscribed; the pile itself
  // is already whole, so nothing is added twice.
  LoadOfflineItems();
}

void PlayerStorage::Update() {
  _isAddingItem = JumpInFlight();
  // Aligning with true unfreezes the whole pile, which would include an item still jumping.
  if (!_isAddingItem) AlignItemsInStorage(true);
}

int PlayerStorage::CountOf(const Currency* currency) const {
  int n = 0;
  for (const auto& item : items)
    if (item && item->currency == currency) ++n;
  return n;
}

bool PlayerStorage::AddItem(ResourceItem* item) {
  // The total changes only once the pile has accepted the item, so a refusal by a full pile counts
  // nothing.
  if (!StorageBuilding::AddItem(item)) return false;
  IdleInventory::Instance()->AddAmount(item->currency, 1);
  if (IsUser()) PlayFeedback();
  return true;
}

ResourceItem* PlayerStorage::TakeLastItem(const Currency* currency) {
  ResourceItem* item = StorageBuilding::TakeLastItem(currency);
  if (!item) return nullptr;
  IdleInventory::Instance()->RemoveAmount(item->currency, 1);
  if (IsUser()) PlayFeedback();
  return item;
}

void PlayerStorage::LoadOfflineItems() {
  // The totals are what the player carried: the pile is made to match
  // them, so a second call adds nothing.
  IdleInventory* inventory = IdleInventory::Instance();
  for (const auto& [currency, total] : inventory->state.currencyTotals) {
    if (!currency || !currency->resourceItem) continue;
    const int missing = static_cast<int>(std::floor(total)) - CountOf(currency);
    // AddItems does not pass through AddItem, so restoring leaves the totals alone. A total of 7.6
    // with 5 items in the pile creates 2 more.
    if (missing > 0) AddItems(*currency->resourceItem, missing);
  }
  onOfflineStorageLoaded.Raise();
}

bool PlayerStorage::IsUser() const { return _idlePlayer && _idlePlayer->type == IdlePlayer::Type::User; }

void PlayerStorage::PlayFeedback() {
  const int count = ItemsCount();
  const int max = Capacity();
  // With the default pitches, 5 items of a possible 10 give 0.9 + 0.7 * 0.5 = 1.25.
  const float pitch =
      max == 0 ? static_cast<float>(count) : minPitch + (maxPitch - minPitch) * static_cast<float>(count) / max;
  if (audioSource) {
    audioSource->SetPitch(pitch);
    audioSource->Play();
  }
  if (!haptics) return;
  // Both halves are whole numbers: with a capacity of 10, 9 items compare 4 < 5 and feel light,
  // and 10 compare 5 < 5 and feel soft.
  const auto type = count / 2 < max / 2 ? Managers::HapticType::LightImpact : Managers::HapticType::SoftImpact;
  Managers::FeedbackManager::Instance()->GenerateHaptic(type);
}

}  // namespace TovmarGame::IdleSystem
