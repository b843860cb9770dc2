#pragma once
// The pile a player carries. Every item that joins it adds one to the
// inventory's total of its currency and every item taken by currency
// subtracts one, so the totals always count what is carried; at start the
// pile is rebuilt from those totals. The pile follows the carrier every
// frame, except while an item is still jumping onto it.
//
// Owns: its feedback settings. Reads and writes: the inventory's totals.
// Raises: onOfflineStorageLoaded once the carried pile is back. Plays a
// pitched pop and a haptic for a user's pile.
#include <vector>

#include "idle/storages/storage_building.h"
#include "platform/audio/audio_source.h"

namespace TovmarGame::IdleSystem {

class PlayerStorage : public StorageBuilding {
 public:
  Platform::Ref<Platform::AudioSource> audioSource;
  float minPitch = 0.9f;
  float maxPitch = 1.6f;
  bool haptics = true;

  void Awake() override;
  void Start() override;
  void Update() override;

  bool AddItem(ResourceItem* item) override;
  ResourceItem* TakeLastItem(const Currency* currency) override;
  using StorageBuilding::TakeLastItem;
  void LoadOfflineItems() override;

  const std::vector<Platform::Ref<ResourceItem>>& ItemsReadonly() const { return items; }
  int CountOf(const Currency* currency) const;
  IdlePlayer* carrier() const { return _idlePlayer.get(); }

 private:
  void PlayFeedback();
  bool IsUser() const;

  bool _isAddingItem = false;
  Platform::Ref<IdlePlayer> _idlePlayer;
};

}  // namespace TovmarGame::IdleSystem
