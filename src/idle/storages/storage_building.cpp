/*
 * Keeps a pile of items together with a saved record of its size and currency. Awake finds the id
 * and loads the record; Start rebuilds the pile from it if the inventory has loaded. AddItem
 * appends one item, lets the alignment compute its place and starts its jump there, while AddItems
 * creates items and places them without a jump. Contact filters collider events down to the player
 * and passes them to the derived storage's hook.
 */
#include "idle/storages/storage_building.h"

#include <algorithm>

#include "framework/utilities/unique_id.h"
#include "idle/inventory/idle_inventory.h"
#include "idle/items/item_jump.h"
#include "idle/items/resource_item.h"
#include "idle/player/idle_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/services/progress_stores.h"

namespace TovmarGame::IdleSystem {

// Null covers both a missing id component and an empty id; Save and Load then do nothing.
const std::string* StorageBuilding::SaveId() const {
  return _uniqueId && !_uniqueId->uniqueId.empty() ? &_uniqueId->uniqueId : nullptr;
}

void StorageBuilding::Awake() {
  // Load needs the id, so the component has to be found first.
  _uniqueId = GetComponent<Utilities::UniqueId>();
  Load();
  Building::Awake();
}

void StorageBuilding::Start() {
  // The saved pile comes back on every start, not only after offline
  // time: a restart within the same second would otherwise empty every
  // storage, and the next save would make that loss permanent.
  if (IdleInventory::Instance()->loaded()) LoadOfflineItems();
}

void StorageBuilding::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void StorageBuilding::OnApplicationQuit() { Save(); }

void StorageBuilding::Contact(Platform::Collider* other, State state) {
  // Only the player's own collider counts, not the items it carries.
  auto* player = other->gameObject()->GetComponent<IdlePlayer>();
  if (!player) return;
  // Stored before the hook runs, and kept afterwards, because a transfer routine reads it after
  // its pause to learn whether the player has left.
  storageState = state;
  OnIdlePlayerTrigger(player, state);
}

Platform::Transform* StorageBuilding::StartPoint() const {
  return storageStartPoint ? storageStartPoint->transform() : transform();
}

void StorageBuilding::Seat(ResourceItem* item) {
  // A pile learns its currency from its first item, so that it can be
  // rebuilt from its saved count.
  if (!data.currency) data.currency = item->currency;
  item->transform()->SetParent(StartPoint());
  item->transform()->SetLocalRotation(Platform::IdentityRotation());
  item->transform()->SetLocalScale({1, 1, 1});
  item->isInOutside = false;
  item->SetPickable(false);
}

bool StorageBuilding::AddItem(ResourceItem* item) {
  // A refused item is left untouched, so the caller can still put it back where it came from.
  if (!item || IsFull()) return false;
  // The item stays frozen during its jump; the landing callback releases it.
  item->Freeze();
  Seat(item);
  items.emplace_back(item);
  // Has to come after the append and before the jump: the alignment ends on the last item, which
  // leaves this item's place in _nextJumpPosition.
  AlignItemsInStorage(false);
  JumpItemToNextPosition(item);
  return true;
}

void StorageBuilding::JumpItemToNextPosition(ResourceItem* item) {
  // The latest landing wins. With a duration of 0.15, jumps begun at 10.0 and 10.1 keep
  // JumpInFlight true until 10.25.
  _lastLanding = std::max(_lastLanding, Platform::Time::timeAsDouble() + jumpDuration);
  // The item may be destroyed before it lands, so the callback holds a Ref and tests it instead of
  // using the raw pointer.
  Platform::Ref<ResourceItem> jumping = item;
  JumpTo(item->transform(), _nextJumpPosition, jumpPower, jumpDuration).OnComplete([jumping] {
    if (jumping) jumping->UnFreeze();
  });
}

bool StorageBuilding::JumpInFlight() const { return Platform::Time::timeAsDouble() < _lastLanding; }

void StorageBuilding::AddItems(const Platform::Template& resourceItem, int amount) {
  if (IsFull()) return;
  Platform::Transform* start = StartPoint();
  // Capacity is tested on each pass: asking for 8 with 6 of 10 places taken creates 4. A negative
  // amount, as when the pile already exceeds the saved count, creates none.
  for (int i = 0; i < amount && !IsFull(); ++i) {
    Platform::GameObject* go = Platform::Instantiate(resourceItem, start->position(), Platform::IdentityRotation());
    auto* item = go->GetComponent<ResourceItem>();
    if (!item) {
      // The object just created is removed again, and the run ends because the same template would
      // fail on the next pass too.
      Platform::Destroy(go);
      Platform::Log::Error("idle: the item template '" + resourceItem.name + "' has no resource item");
      return;
    }
    Seat(item);
    items.emplace_back(item);
    item->UnFreeze();
  }
  // Restored items take their places straight away.
  AlignItemsInStorage(true);
}

ResourceItem* StorageBuilding::TakeLastItem() {
  // Entries whose item has been destroyed are dropped on the way down, so null means that the pile
  // is now empty.
  while (!items.empty()) {
    ResourceItem* item = items.back().get();
    items.pop_back();
    if (item) return item;
  }
  return nullptr;
}

ResourceItem* StorageBuilding::TakeLastItem(const Currency* currency) {
  // The index is tested before it is lowered, so the unsigned count visits 0 and then stops, and
  // an empty pile is never entered. Searching from the top leaves the order of the other items
  // unchanged.
  for (size_t i = items.size(); i-- > 0;) {
    ResourceItem* item = items[i].get();
    if (!item || item->currency != currency) continue;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    return item;
  }
  return nullptr;
}

ResourceItem* StorageBuilding::GetItemByIndex(int index) const {
  if (index < 0 || index >= ItemsCount()) return nullptr;
  return items[static_cast<size_t>(index)].get();
}

void StorageBuilding::AlignItemsInStorage(bool isContinues) {
  // An item destroyed from outside leaves no hole in the pile.
  std::erase_if(items, [](const Platform::Ref<ResourceItem>& item) { return !item; });
  const Platform::Vector3 origin = StartPoint()->position();
  // A dimension of 0 or less counts as 1.
  const int perRow = std::max(1, storageDimension.x);
  const int rowsPerLayer = std::max(1, storageDimension.y);
  int a = 0, b = 0, c = 0;  // column, layer, row
  for (const auto& item : items) {
    // Rows are one unit apart in depth, whatever the spacing.
    const Platform::Vector3 target =
        origin + Platform::Vector3(static_cast<float>(a) * storageOffsetMultiplier.x,
                                   static_cast<float>(b) * storageOffsetMultiplier.y, static_cast<float>(c));
    item->SetSmoothFollowPosition(target);
    _nextJumpPosition = target;
    // Without isContinues the items keep their frozen state, which AddItem relies on for the item
    // about to jump.
    if (isContinues) item->UnFreeze();
    // Columns fill first, then rows, then layers. With 2 items per row and 2 rows per layer, the
    // sixth item lands in column 1, row 0, layer 1.
    if (++a < perRow) continue;
    a = 0;
    if (++c < rowsPerLayer) continue;
    c = 0;
    ++b;
  }
}

void StorageBuilding::Save() {
  const std::string* id = SaveId();
  if (!id) return;
  // The record's count is brought up to date here; between saves it can lag behind the pile.
  data.resourceCount = ItemsCount();
  if (!Platform::Services::Saves().Save(*id, data.ToJsonText(), SaveFile))
    Platform::Log::Error("idle: the storage '" + *id + "' could not be saved");
}

void StorageBuilding::Load() {
  const std::string* id = SaveId();
  if (!id) return;
  const std::string text = Platform::Services::Saves().Load<std::string>(*id, "", SaveFile);
  // An empty text leaves the data as it was set up and is not reported as an error.
  if (text.empty()) return;
  if (!StorageData::FromJsonText(text, IdleInventory::Instance()->itemRefs, data))
    Platform::Log::Error("idle: the saved storage '" + *id + "' is unreadable; it starts empty");
}

void StorageBuilding::LoadOfflineItems() {
  if (isRecentlyActivate || data.resourceCount <= 0) return;
  // Without a currency and its item template nothing can be created, and onOfflineStorageLoaded is
  // not raised.
  if (!data.currency || !data.currency->resourceItem) return;
  // Whatever the pile already shows counts towards the saved count.
  AddItems(*data.currency->resourceItem, data.resourceCount - ItemsCount());
  onOfflineStorageLoaded.Raise();
}

}  // namespace TovmarGame::IdleSystem
