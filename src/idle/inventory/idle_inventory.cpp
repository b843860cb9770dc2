/*
 * Runs the player's side of the idle game. Awake loads the saved state, a routine begun in Start
 * rechecks the unlocks at a fixed interval, and pausing or quitting saves. Additions, removals,
 * income and payments all go through UpdateTotal, which keeps a total at 0 or above. A purchase
 * checks the requirements, pays, lists the item and ends in UpdateUnlocks, because one new item
 * can meet the requirements of others. The unlocked lists feed both those requirement checks and
 * the income calculation.
 */
#include "idle/inventory/idle_inventory.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "idle/inventory/offline_time.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/progress_stores.h"

namespace TovmarGame::IdleSystem {

namespace {

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void IdleInventory::Awake() {
  Singleton<IdleInventory>::Awake();
  if (!IsAlive()) return;  // a duplicate, already removed
  // itemRefs must be set by now: loading looks the saved names up in it and drops those it lacks.
  LoadState();
}

void IdleInventory::Start() { StartCoroutine(CheckUnlocksRoutine()); }

Platform::Routine IdleInventory::CheckUnlocksRoutine() {
  for (;;) {
    // The wait comes first, so the routine's first check is one interval after Start. The interval
    // is read on each turn, so a new checkUnlockTime applies from the next wait.
    co_await Platform::WaitForSecondsRealtime(checkUnlockTime);
    UpdateUnlocks();
  }
}

void IdleInventory::OnApplicationPause(bool paused) {
  // A phone that pauses the game may never resume it.
  if (paused) SaveState();
}

void IdleInventory::OnApplicationQuit() { SaveState(); }

// The result says whether anything is left, not whether the change was covered in full: taking 5
// from 3 stores 0 and returns false, taking 2 from 3 stores 1 and returns true. A currency without
// an entry starts from 0 and gets one.
bool IdleInventory::UpdateTotal(Currency* currency, float amount) {
  const float* current = state.FindTotal(currency);
  const float total = std::max(0.0f, (current ? *current : 0.0f) + amount);
  state.SetTotal(currency, total);
  return total != 0;
}

bool IdleInventory::AddAmount(Currency* currency, float amount) { return UpdateTotal(currency, amount); }

// The sign is ignored: -5 and 5 both take away 5.
bool IdleInventory::RemoveAmount(Currency* currency, float amount) { return UpdateTotal(currency, -std::fabs(amount)); }

float IdleInventory::Total(const Currency* currency) const {
  const float* total = state.FindTotal(currency);
  return total ? *total : 0.0f;
}

void IdleInventory::Tick(Currency* currency) {
  // Adds one calculated amount per call, whatever time has passed, so the caller sets the pace.
  UpdateTotal(currency, CalculatePerSecondAmount(currency));
  UpdateUnlocks();
}

float IdleInventory::ApplyPerk(float running, const UpgradePerk& perk) {
  return perk.operation == Operation::Multiply ? running * perk.amount : running + perk.amount;
}

float IdleInventory::CalculatePerSecondAmount(const Currency* currency) const {
  float amount = 0;
  // A producer's perks act on the running amount, which already holds the
  // yields of the producers before it.
  for (const Producer* producer : state.unlockedProducers) {
    if (!producer || producer->yield.currency != currency) continue;
    amount += producer->yield.amount;
    // If the first producer yields 2 and the second yields 3 with a doubling perk, the result is
    // (2 + 3) * 2 = 10, not 2 + 6 = 8. The order of unlockedProducers therefore affects the
    // income.
    for (const Upgrade* upgrade : state.unlockedUpgrades)
      for (const UpgradePerk& perk : upgrade->upgradePerks)
        if (perk.targetProducer == producer) amount = ApplyPerk(amount, perk);
  }
  // Perks on the currency come last and act on the finished sum: one that adds 1 turns the 10
  // above into 11.
  for (const Upgrade* upgrade : state.unlockedUpgrades)
    for (const UpgradePerk& perk : upgrade->upgradePerks)
      if (perk.targetCurrency == currency) amount = ApplyPerk(amount, perk);
  return amount;
}

CurrencyTuple IdleInventory::ProducerCost(const Producer* producer) const {
  if (!producer) return {};
  // The fraction is dropped, so 12.9 costs 12. CanBuy and BuyProducer both take the price from
  // here and so agree on it.
  return {producer->cost.currency, std::trunc(producer->cost.amount)};
}

bool IdleInventory::Deduct(const CurrencyTuple& cost) {
  const float* total = state.FindTotal(cost.currency);
  // A currency never seen has no total and cannot pay, not even nothing.
  if (!total || cost.amount > *total) return false;
  UpdateTotal(cost.currency, -cost.amount);
  return true;
}

void IdleInventory::BuyProducer(Producer* producer) {
  if (!producer || !IsProducerAvailable(producer)) return;
  if (!Deduct(ProducerCost(producer))) return;
  // Listed before UpdateUnlocks runs, which raises an event only for items not yet listed; a
  // purchase that adds the producer here raises no onUnlockProducer for it.
  if (!Contains(state.unlockedProducers, producer)) state.unlockedProducers.push_back(producer);
  UpdateUnlocks();
}

void IdleInventory::BuyUpgrade(Upgrade* upgrade) {
  if (!upgrade || !CanBuy(upgrade)) return;
  if (!Deduct(upgrade->cost)) return;
  // Needs no search for a duplicate, because CanBuy has already turned down an upgrade that is
  // listed.
  state.unlockedUpgrades.push_back(upgrade);
  UpdateUnlocks();
}

bool IdleInventory::IsProducerAvailable(const Producer* producer) const {
  return producer && IsUnlocked(producer->requirementGroups);
}

bool IdleInventory::IsStorageAvailable(const Storage* storage) const {
  return storage && IsUnlocked(storage->requirementGroups);
}

bool IdleInventory::IsUpgradeAvailable(const Upgrade* upgrade) const {
  return upgrade && IsUnlocked(upgrade->requirementGroups) && !Contains(state.unlockedUpgrades, upgrade);
}

bool IdleInventory::CanBuy(const IdleItem* item) const {
  if (const auto* producer = dynamic_cast<const Producer*>(item)) {
    const CurrencyTuple cost = ProducerCost(producer);
    return IsProducerAvailable(producer) && Total(cost.currency) >= cost.amount;
  }
  if (const auto* upgrade = dynamic_cast<const Upgrade*>(item))
    return IsUpgradeAvailable(upgrade) && Total(upgrade->cost.currency) >= upgrade->cost.amount;
  // An item that is neither producer nor upgrade, or a null one, has no price to fail and counts
  // as buyable.
  return true;
}

bool IdleInventory::IsMet(const Requirement& r) const {
  switch (r.requirementType) {
    case RequirementType::Currency: {
      // A requirement without a target counts as met, here and in the cases below. Having no total
      // differs from a total of 0: a required amount of 0 is met only once the currency has an
      // entry.
      if (!r.unlockAmount.currency) return true;
      const float* total = state.FindTotal(r.unlockAmount.currency);
      return total && *total >= r.unlockAmount.amount;
    }
    case RequirementType::Producer:
      return !r.unlockProducer.producer || Contains(state.unlockedProducers, r.unlockProducer.producer);
    case RequirementType::Upgrade: return !r.unlockUpgrade || Contains(state.unlockedUpgrades, r.unlockUpgrade);
  }
  throw std::out_of_range("idle: unknown requirement type " + std::to_string(static_cast<int>(r.requirementType)));
}

bool IdleInventory::IsUnlocked(const std::vector<RequirementGroup>& groups) const {
  if (groups.empty()) return true;
  // Groups fold left to right: [And A][Or B] is A or B, [Or A][And B] is
  // (false or A) and B.
  bool result = groups.front().groupOperand == RequirementOperand::And;
  for (const RequirementGroup& group : groups) {
    // A group without requirements counts as met. With A unmet and B met, [And A][Or B] goes true,
    // false, true and unlocks, while [Or A][And B] goes false, false, false and does not.
    bool met = true;
    for (const Requirement& r : group.requirements) met = met && IsMet(r);
    result = group.groupOperand == RequirementOperand::And ? (result && met) : (result || met);
  }
  return result;
}

void IdleInventory::UpdateUnlocks() {
  // Producers come before upgrades and upgrades before storages, so an upgrade that needs a
  // producer opened in this pass opens in the same pass. A producer that needs an upgrade opened
  // here waits for the next check.
  for (Producer* producer : itemRefs.availableProducers) {
    if (!producer) continue;
    // The flag latches: it stays set when a total later falls below the requirement.
    producer->isUnlocked = producer->isUnlocked || IsProducerAvailable(producer);
    if (producer->isUnlocked && !Contains(state.unlockedProducers, producer)) {
      // Added before the event is raised, so that a handler reading the state finds the producer
      // in it.
      state.unlockedProducers.push_back(producer);
      events.onUnlockProducer.Raise(producer);
    }
  }
  for (Upgrade* upgrade : itemRefs.availableUpgrades) {
    if (!upgrade) continue;
    upgrade->isUnlocked = upgrade->isUnlocked || IsUpgradeAvailable(upgrade);
    if (upgrade->isUnlocked && !Contains(state.unlockedUpgrades, upgrade)) {
      state.unlockedUpgrades.push_back(upgrade);
      events.onUnlockUpgrade.Raise(upgrade);
    }
  }
  for (Storage* storage : itemRefs.availableStorages) {
    if (!storage) continue;
    storage->isUnlocked = storage->isUnlocked || IsStorageAvailable(storage);
    if (storage->isUnlocked && !Contains(state.unlockedStorages, storage)) {
      state.unlockedStorages.push_back(storage);
      events.onUnlockStorage.Raise(storage);
    }
  }
}

void IdleInventory::ResetOfflineProgress() {
  state.offlineTimeString.clear();
  state.offlineSeconds = 0;
}

bool IdleInventory::SaveState() {
  // Stamped before the state is turned into text, because the stamp is part of that text and
  // LoadState measures the absence from it.
  state.offlineTimeString = OfflineTime::ToBinaryText(Platform::Time::Now());
  if (Platform::Services::Saves().Save(DataKey, state.ToJsonText(), saveFile)) return true;
  Platform::Log::Error("idle: the inventory state could not be saved");
  return false;
}

bool IdleInventory::LoadState() {
  // Set before anything can fail: loaded() tells that a load was tried, not that it succeeded.
  _loaded = true;
  // This default is what remains when FromJsonText fails, since that leaves its target untouched.
  state = IdleState::DefaultState(itemRefs);
  const std::string text = Platform::Services::Saves().Load<std::string>(DataKey, "", saveFile);
  if (text.empty()) return true;
  std::string error;
  if (!IdleState::FromJsonText(text, itemRefs, state, error)) {
    Platform::Log::Error("idle: " + error + "; starting from an empty state");
    return false;
  }
  if (state.offlineTimeString.empty()) return true;
  const auto savedAt = OfflineTime::FromBinaryText(state.offlineTimeString);
  if (!savedAt) {
    Platform::Log::Warning("idle: the time of the last save is unreadable; no offline time");
    state.offlineSeconds = 0;
    return true;
  }
  // Replaces the seconds read from the save, which were those of an earlier absence.
  state.offlineSeconds = OfflineTime::WholeSecondsBetween(*savedAt, Platform::Time::Now());
  return true;
}

bool IdleInventory::DeleteSavedFiles() {
  state.ClearAll();
  bool ok = true;
  for (const std::string& file : {saveFile, std::string(PlaceSlotFile), std::string(StorageFile)}) {
    // A failure does not end the loop; the remaining files are still tried.
    if (Platform::Services::Saves().DeleteFile(file)) continue;
    Platform::Log::Error("idle: the save file '" + file + "' could not be deleted");
    ok = false;
  }
  return ok;
}

}  // namespace TovmarGame::IdleSystem
