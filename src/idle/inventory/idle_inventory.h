#pragma once
// The idle game's inventory: the player's total of each currency, what the
// requirements unlock, the perks of unlocked upgrades, and the saved state
// with the time of the last save (from which the offline seconds come).
//
// Owns: the live state. Reads: the catalogue (`itemRefs`, set by the scene).
// Raises: events.onUnlockProducer / onUnlockUpgrade / onUnlockStorage when
// the unlock check adds an item. Saves into the save file `saveFile` under
// "IdleInventory" when the application pauses or quits.
//
// The state is loaded in the creation step, so that buildings and the
// player's pile, which read it in theirs, see it: the scene gives the
// inventory an earlier execution order than theirs.
#include <string>

#include "framework/singleton.h"
#include "idle/inventory/idle_state.h"
#include "idle/inventory/item_refs.h"
#include "platform/core/event.h"
#include "platform/core/routine.h"

namespace TovmarGame::IdleSystem {

struct IdleInventoryEvents {
  Platform::Event<Producer*> onUnlockProducer;
  Platform::Event<Upgrade*> onUnlockUpgrade;
  Platform::Event<Storage*> onUnlockStorage;
};

class IdleInventory : public Singleton<IdleInventory> {
 public:
  static constexpr const char* DataKey = "IdleInventory";
  static constexpr const char* PlaceSlotFile = "PlaceSlotData";
  static constexpr const char* StorageFile = "StorageData";

  std::string saveFile = "IdleInventoryData";
  float checkUnlockTime = 1;  // real seconds between two unlock checks
  ItemRefs itemRefs;
  IdleState state;
  IdleInventoryEvents events;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  bool AddAmount(Currency* currency, float amount);
  bool RemoveAmount(Currency* currency, float amount);
  float Total(const Currency* currency) const;

  void Tick(Currency* currency);
  float CalculatePerSecondAmount(const Currency* currency) const;

  void BuyProducer(Producer* producer);
  void BuyUpgrade(Upgrade* upgrade);
  bool IsProducerAvailable(const Producer* producer) const;
  bool IsStorageAvailable(const Storage* storage) const;
  bool IsUpgradeAvailable(const Upgrade* upgrade) const;
  CurrencyTuple ProducerCost(const Producer* producer) const;
  bool CanBuy(const IdleItem* item) const;
  bool IsUnlocked(const std::vector<RequirementGroup>& requirementGroups) const;
  void UpdateUnlocks();

  void ResetOfflineProgress();
  // False, with a log line, when the save file refused the write.
  bool SaveState();
  // False, with a log line, when the saved state could not be read; the
  // state is then a new empty one.
  bool LoadState();
  // False, with a log line, when a file could not be deleted.
  bool DeleteSavedFiles();
  bool loaded() const { return _loaded; }

 private:
  bool UpdateTotal(Currency* currency, float amount);
  bool Deduct(const CurrencyTuple& cost);
  bool IsMet(const Requirement& requirement) const;
  static float ApplyPerk(float running, const UpgradePerk& perk);
  Platform::Routine CheckUnlocksRoutine();

  bool _loaded = false;
};

}  // namespace TovmarGame::IdleSystem
