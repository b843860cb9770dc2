#pragma once
// A pile of items in a grid: `storageDimension.x` items to a row,
// `storageDimension.y` rows to a layer, layers stacked upwards. Items jump
// onto the pile and follow their places in it. The player's contact with
// the storage's trigger volume is what kinds of storage act on.
//
// Owns: the pile (bottom first) and its saved record. Reads: the
// inventory's offline seconds. Raises: onOfflineStorageLoaded once the
// saved pile is back. Saves `data` under its UniqueId in "StorageData"
// when the application pauses or quits; a storage without an id saves
// nothing.
#include <vector>

#include "idle/buildings/building.h"
#include "idle/storages/storage_data.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace TovmarGame::Utilities {
class UniqueId;
}

namespace TovmarGame::IdleSystem {

class IdlePlayer;
class ResourceItem;

struct StorageDimension {
  int x = 1;  // items per row
  int y = 1;  // rows per layer
};

class StorageBuilding : public Building {
 public:
  enum class State { None = 0, PlayerEnter = 1, PlayerStay = 2, PlayerExit = 3 };
  static constexpr const char* SaveFile = "StorageData";

  StorageData data;
  Platform::Ref<Platform::GameObject> storageStartPoint;
  StorageDimension storageDimension;
  Platform::Vector2 storageOffsetMultiplier{1, 1};  // along x, and between layers
  float colliderRadius = 2;
  float jumpPower = 3;
  float jumpDuration = 0.15f;
  State storageState = State::None;
  std::vector<Platform::Ref<ResourceItem>> items;

  const char* DataKey() const { return SaveFile; }
  int Capacity() const { return data.storage ? data.storage->maxStackAmount : 0; }
  bool IsFull() const { return ItemsCount() >= Capacity(); }
  int ItemsCount() const { return static_cast<int>(items.size()); }
  const std::string* SaveId() const;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnTriggerEnter(Platform::Collider* other) override { Contact(other, State::PlayerEnter); }
  void OnTriggerStay(Platform::Collider* other) override { Contact(other, State::PlayerStay); }
  void OnTriggerExit(Platform::Collider* other) override { Contact(other, State::PlayerExit); }

  virtual void OnIdlePlayerTrigger(IdlePlayer* /*player*/, State /*state*/) {}
  virtual bool AddItem(ResourceItem* item);
  virtual void AddItems(const Platform::Template& resourceItem, int amount);
  virtual ResourceItem* TakeLastItem();
  virtual void TakeItemFromPlayer(IdlePlayer* /*player*/) {}
  virtual ResourceItem* TakeLastItem(const Currency* currency);
  virtual ResourceItem* GetItemByIndex(int index) const;
  virtual void JumpItemToNextPosition(ResourceItem* item);
  virtual void AlignItemsInStorage(bool isContinues);
  virtual void Save();
  virtual void Load();
  void LoadOfflineItems() override;

 protected:
  // Whether an item's jump onto the pile has not landed yet.
  bool JumpInFlight() const;
  void Contact(Platform::Collider* other, State state);
  Platform::Transform* StartPoint() const;
  // Parents an item to the pile with no turn and unit scale, out of reach
  // of other pick-ups.
  void Seat(ResourceItem* item);

  Platform::Ref<Utilities::UniqueId> _uniqueId;
  Platform::Vector3 _nextJumpPosition{0, 0, 0};

 private:
  double _lastLanding = -1;  // scaled time the latest jump lands
};

}  // namespace TovmarGame::IdleSystem
