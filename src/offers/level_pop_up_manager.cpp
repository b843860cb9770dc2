/*
 * Times three kinds of surprise independently, each from its own list of waits.
 * CalculateDurationIndexAndCall picks the next wait of a kind and starts ShowLevelPopUp, which
 * sleeps, holds while the shop is shown and then calls Bring. When Bring fails, the next wait
 * starts here at once. When it succeeds nothing more is started here: the column sign and the
 * advertisement coin call CalculateDurationIndexAndCall themselves when they are over. Start must
 * have filled the lists before the first wait is asked for.
 */
#include "offers/level_pop_up_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "cutting/diamond_controller.h"
#include "framework/utilities/tovmar_logger.h"
#include "merge/slot_grid_generator.h"
#include "offers/column_ads_object_sprites.h"
#include "remote/defaults.h"
#include "remote/remote_records.h"
#include "remote/remote_variable_manager.h"
#include "shop/scene_changer.h"

namespace Game::Scripts::Play {

namespace {

using TovmarGame::Managers::Period;
using TovmarGame::Managers::RemoteVariableManager;
using TovmarGame::Utilities::Defaults;
using TovmarGame::Utilities::TovmarLogger;

// An empty remote list would leave a kind with no next wait at all: it
// plays with the built-in list instead.
std::vector<int> UsableDurations(const Period& remote, std::string_view builtIn, LevelPopUpType type) {
  if (!remote.durations.empty()) return remote.durations;
  TovmarLogger::LogWarning("no " + std::string(LevelPopUpTypeName(type)) + " durations; using the built-in ones");
  // A built-in text that cannot be parsed yields a default Period instead of an error; should its
  // list be empty, the kind is simply never scheduled.
  return TovmarGame::Managers::ParseRecord<Period>(builtIn).value_or(Period{}).durations;
}

}  // namespace

// Turns a kind into its place in _waiting. A value outside the range throws here, before it can
// index past the end.
size_t LevelPopUpManager::Slot(LevelPopUpType type) {
  const int value = static_cast<int>(type);
  if (value < 0 || value >= kLevelPopUpTypeCount)
    throw std::out_of_range("LevelPopUpType " + std::to_string(value) + " is none of the three surprises");
  return static_cast<size_t>(value);
}

void LevelPopUpManager::Awake() { Singleton::Awake(); }

void LevelPopUpManager::Start() {
  const RemoteVariableManager* remote = RemoteVariableManager::Instance();
  _superiorDurations = UsableDurations(remote->superiorCoinDurations, Defaults::SuperiorDurations,
                                       LevelPopUpType::Superior);
  _randomSpawnerDurations = UsableDurations(remote->randomCoinSpawnDurations, Defaults::RandomSpawnerDurations,
                                            LevelPopUpType::RandomSpawner);
  _columnDurations = UsableDurations(remote->columnDurations, Defaults::ColumnDurations, LevelPopUpType::Column);
  // Each kind begins at the front of its list every time the scene starts; the positions are not
  // stored.
  _superiorDurationIndex = _randomSpawnerDurationIndex = _columnDurationIndex = 0;
  CalculateDurationIndexAndCall(LevelPopUpType::Superior);
  CalculateDurationIndexAndCall(LevelPopUpType::RandomSpawner);
  CalculateDurationIndexAndCall(LevelPopUpType::Column);
}

// Returns the member list itself, not a copy, so the reference is good only as long as this object
// lives.
const std::vector<int>& LevelPopUpManager::Durations(LevelPopUpType type) const {
  switch (type) {
    case LevelPopUpType::Superior: return _superiorDurations;
    case LevelPopUpType::RandomSpawner: return _randomSpawnerDurations;
    case LevelPopUpType::Column: return _columnDurations;
  }
  Slot(type);  // throws
  return _columnDurations;
}

// Counts the waits started for this kind since Start. It is never wrapped here, so it can exceed
// the length of the list.
int LevelPopUpManager::DurationIndex(LevelPopUpType type) const {
  switch (type) {
    case LevelPopUpType::Superior: return _superiorDurationIndex;
    case LevelPopUpType::RandomSpawner: return _randomSpawnerDurationIndex;
    case LevelPopUpType::Column: return _columnDurationIndex;
  }
  Slot(type);
  return 0;
}

// A count rather than a flag, because nothing stops two waits of one kind from overlapping; the
// kind is waiting until the last of them ends.
bool LevelPopUpManager::IsWaiting(LevelPopUpType type) const { return _waiting[Slot(type)] > 0; }

void LevelPopUpManager::CalculateDurationIndexAndCall(LevelPopUpType type) {
  Slot(type);  // rejects a value outside the three kinds
  int* index = type == LevelPopUpType::Superior        ? &_superiorDurationIndex
               : type == LevelPopUpType::RandomSpawner ? &_randomSpawnerDurationIndex
                                                       : &_columnDurationIndex;
  const std::vector<int>& durations = Durations(type);
  if (durations.empty()) return;  // not even a built-in list: this kind never comes
  // A negative remote wait is no wait.
  const int duration = std::max(CyclicDuration(durations, *index), 0);
  // Moves on before the outcome is known, so a retry after a failed Bring uses the next entry of
  // the list and not the same one again.
  ++*index;
  StartCoroutine(ShowLevelPopUp(type, duration));
}

Platform::Routine LevelPopUpManager::ShowLevelPopUp(LevelPopUpType type, int duration) {
  const size_t slot = Slot(type);
  // Covers the hold for the shop as well as the wait itself, so IsWaiting stays true while a
  // surprise is due but held back.
  ++_waiting[slot];
  co_await Platform::WaitForSeconds(static_cast<float>(duration));
  // Nothing is placed or shown while the shop is on screen.
  while (!SceneChanger::IsTopShown()) co_await Platform::WaitForSeconds(HoldCheckSeconds);
  // Released before Bring, so that a wait started on the next line is counted on its own.
  --_waiting[slot];
  if (!Bring(type)) CalculateDurationIndexAndCall(type);
}

// False means that nothing was placed: the grid refused the coin or there is no sign in the scene.
// The caller answers it with another wait, so a full grid delays a surprise and does not end its
// kind.
bool LevelPopUpManager::Bring(LevelPopUpType type) {
  switch (type) {
    case LevelPopUpType::Superior: return SlotGridGenerator::Instance()->SuperiorCoin();
    case LevelPopUpType::RandomSpawner: return SlotGridGenerator::Instance()->AddOfferCoin();
    case LevelPopUpType::Column: {
      ColumnAdsObjectSprites* column = ColumnAdsObjectSprites::Current();
      if (!column) return false;
      column->SetAdsOffer();
      return true;
    }
  }
  return false;
}

}  // namespace Game::Scripts::Play
